/*
 * Parses a Qt Designer form as XML and copies the start values it holds into the widget models of
 * a Ui. load_ui_file only fetches the text; load_ui_text indexes the form's widgets by name, walks
 * the models, and lets apply choose the properties to copy by each model's dynamic type. Models
 * are filled during that walk, so when the check after it throws for missing widgets, the ones
 * that matched already carry the file's values. The window geometry comes last and is reached only
 * when no widget was missing.
 */
#include "form/ui_file.h"

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>

#include "base/table.h"

namespace form {

namespace {

// An absent property and one whose value is not a <string> both give an empty text, so callers
// cannot tell these cases apart.
std::string property_string(const pugi::xml_node& widget, const char* name) {
  for (auto prop : widget.children("property")) {
    if (std::string(prop.attribute("name").value()) == name) {
      return prop.child("string").text().get();
    }
  }
  return {};
}

// Only the exact text "true" counts. A missing property gives false, so a property that defaults
// to true needs its own presence test, as "enabled" has in apply.
bool property_bool(const pugi::xml_node& widget, const char* name) {
  for (auto prop : widget.children("property")) {
    if (std::string(prop.attribute("name").value()) == name) {
      return std::string(prop.child("bool").text().get()) == "true";
    }
  }
  return false;
}

struct Geometry {
  int x = 0, y = 0, width = 0;
};

std::optional<Geometry> geometry_of(const pugi::xml_node& widget) {
  for (auto prop : widget.children("property")) {
    if (std::string(prop.attribute("name").value()) != "geometry") continue;
    const auto rect = prop.child("rect");
    // pugixml reads a missing coordinate as 0, so an incomplete rect still yields a Geometry.
    return Geometry{rect.child("x").text().as_int(), rect.child("y").text().as_int(),
                    rect.child("width").text().as_int()};
  }
  return std::nullopt;
}

// The text of the label that names a field: the nearest label (or check box, which names the
// field it switches on) on the field's row that ends left of it, among the field's siblings;
// empty when there is none.
std::string caption_of(const pugi::xml_node& field) {
  const auto at = geometry_of(field);
  if (!at) return {};
  std::string caption;
  std::optional<int> nearest;
  for (auto sibling : field.parent().children("widget")) {
    const std::string kind = sibling.attribute("class").value();
    if (kind != "QLabel" && kind != "QCheckBox") continue;
    // A label may touch the field but not overlap it: one at x 10 with width 40 ends at 50 and can
    // name a field at x 50, but not one at x 49.
    const auto label = geometry_of(sibling);
    // In 64 bits: a layout file may give any int, and the sum must not wrap.
    if (!label || label->y != at->y || static_cast<long long>(label->x) + label->width > at->x) {
      continue;
    }
    // Nearness is judged by the left edge. For a field at x 150, a label at 10 is taken first and
    // one at 80 then replaces it; on equal x the earlier one in the file stays.
    if (!nearest || label->x > *nearest) {
      caption = property_string(sibling, "text");
      nearest = label->x;
    }
  }
  return caption;
}

// At most one branch runs, and a model of a type not listed here is left as it is.
void apply(const pugi::xml_node& node, Widget& model) {
  if (auto* edit = dynamic_cast<LineEdit*>(&model)) {
    edit->setText(property_string(node, "text"));
    edit->setCaption(caption_of(node));
    // A form that does not mention "enabled" means an enabled field, so the property's presence is
    // tested before its value.
    edit->setEnabled(!node.find_child_by_attribute("property", "name", "enabled") ||
                     property_bool(node, "enabled"));
  } else if (auto* button = dynamic_cast<PushButton*>(&model)) {
    button->setText(property_string(node, "text"));
  } else if (auto* check = dynamic_cast<CheckBox*>(&model)) {
    check->setChecked(property_bool(node, "checked"));
  } else if (auto* combo = dynamic_cast<ComboBox*>(&model)) {
    std::vector<std::string> items;
    for (auto item : node.children("item")) items.push_back(property_string(item, "text"));
    // Cleared first so that the file's items replace the earlier ones instead of joining them.
    combo->clear();
    combo->addItems(items);
  } else if (auto* table = dynamic_cast<TableWidget*>(&model)) {
    int rows = 0;
    for ([[maybe_unused]] auto row : node.children("row")) ++rows;
    std::vector<std::string> headers;
    // A column without a text still adds an empty title, which keeps the titles and the column
    // count in step.
    for (auto column : node.children("column")) headers.push_back(property_string(column, "text"));
    table->setRowCount(rows);
    table->setColumnCount(static_cast<int>(headers.size()));
    table->setHorizontalHeaderLabels(headers);
  } else if (auto* log = dynamic_cast<TextLog*>(&model)) {
    log->clear();
  }
}

}  // namespace

bool widget_class_fits(const Widget& model, const std::string& qt_class) {
  static const std::map<std::string, std::set<std::string>> fits = {
      {"LineEdit", {"QLineEdit"}},       {"PushButton", {"QPushButton"}},
      {"CheckBox", {"QCheckBox"}},       {"ComboBox", {"QComboBox"}},
      {"TableWidget", {"QTableWidget"}}, {"TextLog", {"QTextEdit", "QTextBrowser"}},
  };
  // Stays empty for a model of none of these types; the empty text is no key of the table, so such
  // a model fits no Qt class.
  std::string kind;
  if (dynamic_cast<const LineEdit*>(&model)) kind = "LineEdit";
  if (dynamic_cast<const PushButton*>(&model)) kind = "PushButton";
  if (dynamic_cast<const CheckBox*>(&model)) kind = "CheckBox";
  if (dynamic_cast<const ComboBox*>(&model)) kind = "ComboBox";
  if (dynamic_cast<const TableWidget*>(&model)) kind = "TableWidget";
  if (dynamic_cast<const TextLog*>(&model)) kind = "TextLog";
  const auto it = fits.find(kind);
  return it != fits.end() && it->second.count(qt_class) > 0;
}

void load_ui_file(const std::filesystem::path& path, Ui& ui) {
  const auto text = base::read_file(path);
  if (!text) throw UiFileError("cannot load " + path.string() + ": not a readable file");
  load_ui_text(*text, path.string(), ui);
}

void load_ui_text(std::string_view text, const std::string& name, Ui& ui) {
  pugi::xml_document doc;
  const auto parsed = doc.load_buffer(text.data(), text.size());
  if (!parsed) throw UiFileError("cannot load " + name + ": " + parsed.description());
  const auto top = doc.child("ui").child("widget");
  if (!top) throw UiFileError(name + " holds no widget");

  // The nodes are handles into doc, so the map is usable only while doc lives.
  std::map<std::string, pugi::xml_node> widgets;
  // The search covers every depth below the top widget but not that widget itself. For a repeated
  // name emplace keeps the node met first.
  for (auto node : top.select_nodes(".//widget")) {
    widgets.emplace(node.node().attribute("name").value(), node.node());
  }
  // Names are gathered over the whole walk, so one error lists every model without a fitting
  // widget.
  std::string missing;
  ui.forEach([&](Widget& model) {
    const auto it = widgets.find(model.objectName());
    if (it == widgets.end() || !widget_class_fits(model, it->second.attribute("class").value())) {
      missing += " " + model.objectName();
      return;
    }
    apply(it->second, model);
  });
  if (!missing.empty()) {
    throw UiFileError(name + " lacks widgets of the right kind:" + missing);
  }
  // A form without this property leaves the window's rectangle untouched.
  for (auto prop : top.children("property")) {
    if (std::string(prop.attribute("name").value()) != "geometry") continue;
    const auto rect = prop.child("rect");
    ui.window.setGeometry(rect.child("x").text().as_int(), rect.child("y").text().as_int(),
                          rect.child("width").text().as_int(),
                          rect.child("height").text().as_int());
  }
}

}  // namespace form
