/*
 * Turns a rectangle of a window into cleaned text or a price. Each reader gets a capture file from
 * winShot, runs the engine on it through ocr_run and tidies the result with the helpers here. The
 * capture object must outlive the engine run, because its destructor renames the file being read.
 * Failure reaches the caller as nothing, as empty text or as 0.0, depending on the reader.
 */
#include "capture/jietu_data1.h"

#include "base/number_parse.h"
#include "base/rounding.h"
#include "capture/handle_test.h"

namespace capture {

namespace {

// One run of the OCR engine on the capture; nothing, with a log line saying why, when the
// engine did not run to its end.
std::optional<std::string> ocr_run(form::Form& form, const CaptureFile& shot,
                                   const std::string& config) {
  auto reading = form.platform.ocr().read(shot.path(), config);
  if (!reading.failure.empty()) {
    form.log("jietu_data1.ocr, 识别失败:" + reading.failure);
    return std::nullopt;
  }
  // The text is a member of a local, which a plain return would copy, hence the explicit move.
  return std::move(reading.text);
}

const std::string kRefused = "jietu_data1.shibie_num2, 句柄为空";

}  // namespace

std::string remove_line_feeds(std::string text) {
  std::erase(text, '\n');
  return text;
}

std::string strip_points(std::string text) {
  if (!text.empty() && text.front() == '.') text.erase(0, 1);
  // Tested for emptiness again because a lone "." is already gone by now, and back() on an empty
  // string is undefined.
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string single_points(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    // The first point is already copied, so this skips the second: "1..5" gives "1.5". At the last
    // character compare sees only one character, which never equals "..".
    if (text.compare(i, 2, "..") == 0) ++i;
  }
  return out;
}

std::string jietu_data1::shibie_num2(form::Form& form, platform::Handle jubin,
                                     const Rectangle& point, const std::string& picname,
                                     const std::string& config) {
  // Folds "could not be read" into "", so callers that must tell it from a blank cell use
  // shibie_text.
  return shibie_text(form, jubin, point, picname, config).value_or("");
}

std::optional<std::string> jietu_data1::shibie_text(form::Form& form, platform::Handle jubin,
                                                    const Rectangle& point,
                                                    const std::string& picname,
                                                    const std::string& config,
                                                    const Framing& framing) {
  if (!handle_passes(form, jubin, HandleTest::not_zero, kRefused)) return std::nullopt;
  const auto shot = jietu_data2::winShot(form, jubin, point, picname, framing);
  if (!shot) {
    // winShot has already logged the cause, so a failed capture leaves two lines in the log.
    form.log("jietu_data1.shibie_num2, 图片路径不存在");
    return std::nullopt;
  }
  const auto reading = ocr_run(form, *shot, config);
  if (!reading) return std::nullopt;
  return remove_line_feeds(*reading);
}

std::string jietu_data1::shibie_xianjia(form::Form& form, platform::Handle jubin,
                                        const Rectangle& point, const std::string& picname,
                                        const std::string& config) {
  // Without a refusal text a zero handle is turned away silently here, unlike in shibie_text.
  if (!handle_passes(form, jubin, HandleTest::not_zero)) return "";
  const auto shot = jietu_data2::winShot(form, jubin, point, picname);
  if (!shot) return "";
  // Line feeds go first, so that a point before a closing line feed becomes the last character and
  // can be stripped: "12.50.\n" gives "12.50". Doubled points are merged last, so "..5" loses one
  // point to the strip and ends as ".5".
  return single_points(strip_points(remove_line_feeds(ocr_run(form, *shot, config).value_or(""))));
}

double jietu_data1::shibie_chengben(form::Form& form, platform::Handle jubin,
                                    const Rectangle& point, const std::string& picname,
                                    const std::string& config) {
  // There is no handle test of its own here: winShot refuses a bad handle and logs it.
  const auto shot = jietu_data2::winShot(form, jubin, point, picname);
  if (!shot) return 0.0;
  // A failed engine run is treated as an empty reading, so it logs its own reason and then the
  // line below.
  const std::string reading = ocr_run(form, *shot, config).value_or("");
  if (reading.empty()) {
    form.log("jietu_data1.shibie_chengben():识别出的内容为空");
    return 0.0;
  }
  const std::string text = strip_points(remove_line_feeds(reading));
  const auto value = base::read_float(text);
  if (!value) {
    form.log("jietu_data1.shibie_chengben():识别出的内容不是数字:" + text);
    return 0.0;
  }
  // A reading of "12.346" is returned as 12.35.
  return base::round_exact(*value, 2);
}

std::optional<std::string> jietu_data1::shibie_fukui(form::Form& form, platform::Handle jubin,
                                                     const Rectangle& point,
                                                     const std::string& picname,
                                                     const std::string& config) {
  if (!handle_passes(form, jubin, HandleTest::not_zero)) return std::nullopt;
  const auto shot = jietu_data2::winShot(form, jubin, point, picname);
  if (!shot) return std::nullopt;
  const std::string reading = ocr_run(form, *shot, config).value_or("");
  if (reading.empty()) {
    form.log("jietu_data1.shibie_fukui(): 识别出的内容为空");
    return std::nullopt;
  }
  return strip_points(remove_line_feeds(reading));
}

}  // namespace capture
