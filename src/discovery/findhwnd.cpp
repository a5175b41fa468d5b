/*
 * Finds windows by filtering lists of handles on class, caption and pixel size. A desktop scan
 * fills desk_list, which classbiaoti_sort reads directly, while the other filters take their list
 * as an argument. Both size filters share pick_sized and differ in handle floor and caption test.
 * The free functions at the end each scan the desktop afresh with a local object.
 */
#include "discovery/findhwnd.h"

#include <algorithm>

namespace discovery {

using platform::Handle;

void Findhwnd::setForeground(form::Form& form, Handle handle) {
  auto& windows = form.platform.windows();
  // Returning early also spares the window already in front a stray Alt tap, which could move its
  // focus to the menu.
  if (windows.foreground_window() == handle) return;
  form.platform.shell().send_keys("%");
  windows.set_foreground_window(handle);
}

const std::vector<Handle>& Findhwnd::desk_list_jubin(form::Form& form) {
  auto& windows = form.platform.windows();
  // Each call replaces the list, so the returned reference shows the newest scan and lasts only as
  // long as this object.
  desk_list = windows.child_windows(windows.desktop_window());
  return desk_list;
}

std::vector<Handle> Findhwnd::zhuanyeban_alljubin(form::Form& form, const std::string& biaoti) {
  auto& windows = form.platform.windows();
  const Handle top = windows.find_window(biaoti);
  if (top == 0) return {};
  return windows.child_windows(top);
}

std::vector<Handle> Findhwnd::classbiaoti_sort(form::Form& form, const std::string& ziclassname,
                                               const std::string& zibiaoti,
                                               const std::string& x_is_y) {
  auto& windows = form.platform.windows();
  // Positions are read once, before sorting, so a window moved meanwhile cannot make the
  // comparisons inconsistent.
  struct Found {
    Handle handle;
    int left;
    int top;
  };
  std::vector<Found> found;
  // Needs an earlier desk_list_jubin call on this object; without one the result is empty.
  for (const Handle h : desk_list) {
    if (windows.class_name(h) != ziclassname || windows.window_text(h) != zibiaoti) continue;
    const auto rect = windows.window_rect(h);
    if (rect) found.push_back({h, rect->left, rect->top});
  }
  // With left edges 300, 20, 300 the result is the second window, then the first, then the third.
  if (x_is_y == "x") {
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.left < b.left; });
  } else if (x_is_y == "y") {
    std::stable_sort(found.begin(), found.end(),
                     [](const Found& a, const Found& b) { return a.top < b.top; });
  }
  std::vector<Handle> out;
  for (const Found& f : found) out.push_back(f.handle);
  return out;
}

std::vector<Handle> Findhwnd::class_size(form::Form& form, const std::vector<Handle>& handles,
                                         const std::string& ziclassname, PixelSize xy) {
  // A null caption skips the caption test, whereas a pointer to an empty string accepts untitled
  // windows only.
  return pick_sized(form, handles, platform::handle_floor_control, ziclassname, nullptr, xy);
}

std::vector<Handle> Findhwnd::class_biaoti(form::Form& form, const std::vector<Handle>& handles,
                                           const std::string& ziclassname,
                                           const std::string& zibiaoti) {
  auto& windows = form.platform.windows();
  std::vector<Handle> out;
  for (const Handle h : handles) {
    if (windows.class_name(h) == ziclassname && windows.window_text(h) == zibiaoti) {
      out.push_back(h);
    }
  }
  return out;
}

std::vector<Handle> Findhwnd::class_biaoti_size(form::Form& form,
                                                const std::vector<Handle>& handles,
                                                const std::string& classname,
                                                const std::string& biaoti, PixelSize xy) {
  return pick_sized(form, handles, platform::handle_floor_dialog, classname, &biaoti, xy);
}

std::vector<Handle> Findhwnd::pick_sized(form::Form& form, const std::vector<Handle>& handles,
                                         Handle threshold, const std::string& classname,
                                         const std::string* caption, PixelSize xy) {
  if (handles.empty()) {
    form.log("桌面句柄集合child_list为空" + handle_list_text(handles));
    return {};
  }
  auto& windows = form.platform.windows();
  std::vector<Handle> out;
  for (const Handle h : handles) {
    // The floor itself is rejected too. A bad handle costs one log line and the scan goes on.
    if (h <= threshold) {
      form.log("无效句柄ffff" + std::to_string(h));
      continue;
    }
    // No rectangle means the window could not be measured, so it is passed over without a log
    // line.
    const auto rect = windows.window_rect(h);
    if (!rect || windows.class_name(h) != classname) continue;
    if (caption && windows.window_text(h) != *caption) continue;
    if (rect->width() == xy.width && rect->height() == xy.height) out.push_back(h);
  }
  return out;
}

std::string handle_list_text(const std::vector<Handle>& handles) {
  std::string text = "[";
  for (std::size_t i = 0; i < handles.size(); ++i) {
    if (i > 0) text += ", ";
    text += std::to_string(handles[i]);
  }
  return text + "]";
}

std::vector<Handle> fill_tip_dialogs(form::Form& form) {
  auto& windows = form.platform.windows();
  Findhwnd find;
  std::vector<Handle> found;
  for (const Handle h : find.desk_list_jubin(form)) {
    const auto rect = windows.window_rect(h);
    // The caption is not tested, so an untitled dialog that confirm_dialog would pick is listed
    // here as well.
    if (rect && rect->width() == 454 && rect->height() == 242 &&
        windows.class_name(h) == "#32770") {
      found.push_back(h);
    }
  }
  return found;
}

Handle confirm_dialog(form::Form& form) {
  Findhwnd find;
  // The scan returns a reference to find's own list, which the filter only reads, so passing it
  // back to the same object is fine.
  const auto dialogs =
      find.class_biaoti_size(form, find.desk_list_jubin(form), "#32770", "", {454, 242});
  return dialogs.empty() ? 0 : dialogs.front();
}

}  // namespace discovery
