#include "platform/sim/text_renderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "base/text.h"
#include "platform/program_file.h"

namespace platform::sim {

namespace {

// The main font, bold: thin strokes at 12 to 14 pixels make the engine confuse 0 with 9 and
// I with L. The first file that exists is used.
const char* const kMainFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
    "/usr/local/share/fonts/DejaVuSans-Bold.ttf",
};

// For figures a cell holds only squeezed (five of them in the HK/US client's total cell): bold
// digits 9 pixels high read "10970" as "10370" and "11110" as "110"; these, 10 pixels high, read
// right.
const char* const kNarrowFonts[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
    "/usr/share/fonts/dejavu/DejaVuSansCondensed.ttf",
    "/usr/share/fonts/TTF/DejaVuSansCondensed.ttf",
    "/usr/local/share/fonts/DejaVuSansCondensed.ttf",
};

// For the characters the main font lacks.
const char* const kFallbackFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/wqy-microhei/wqy-microhei.ttc",
};

// The fonts' own copies in fonts/ beside the running program (the Windows program folder
// carries them for its demo, since no Windows has them), then the system's.
template <std::size_t N>
std::vector<std::filesystem::path> font_files(const char* const (&system)[N]) {
  const std::filesystem::path own =
      running_program_file().parent_path() / "fonts" / std::filesystem::path(system[0]).filename();
  std::vector<std::filesystem::path> files{own};
  files.insert(files.end(), std::begin(system), std::end(system));
  return files;
}

template <std::size_t N>
std::filesystem::path first_existing(const char* const (&system)[N]) {
  for (const auto& file : font_files(system)) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return file;
  }
  return {};
}

// The first of the font files that exists; throws naming them all, and the package that has
// them, when none does.
template <std::size_t N>
std::filesystem::path required_font(const char* const (&system)[N], const char* package) {
  const std::filesystem::path found = first_existing(system);
  if (!found.empty()) return found;
  std::string looked;
  for (const auto& file : font_files(system)) {
    looked += (looked.empty() ? "" : ", ") + file.string();
  }
  throw std::runtime_error(std::string("no font for simulated screen captures (install ") +
                           package + "); looked for " + looked);
}

// The code points of a UTF-8 text; a byte that starts no valid sequence stands for itself.
std::u32string decode_utf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    bool valid = i + extra < text.size();
    for (int k = 1; valid && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    if (!valid) {
      out.push_back(lead);
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

}  // namespace

struct TextRenderer::Library {
  FT_Library handle = nullptr;
  Library() {
    if (FT_Init_FreeType(&handle) != 0) throw std::runtime_error("FreeType could not start");
  }
  ~Library() { FT_Done_FreeType(handle); }
};

struct TextRenderer::Face {
  FT_Face handle = nullptr;
  // FreeType opens a file by a narrow name, which on Windows cannot name every folder a user
  // may keep the program in: the face is read from memory, kept for its life.
  std::vector<FT_Byte> bytes;
  Face(FT_Library library, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (bytes.empty() || FT_New_Memory_Face(library, bytes.data(),
                                            static_cast<FT_Long>(bytes.size()), 0, &handle) != 0) {
      throw std::runtime_error("the font file " + file.string() + " could not be read");
    }
  }
  ~Face() { FT_Done_Face(handle); }
};

TextRenderer::TextRenderer() : library_(std::make_unique<Library>()) {
  faces_.push_back(
      std::make_unique<Face>(library_->handle, required_font(kMainFonts, "fonts-dejavu-core")));
  narrow_ =
      std::make_unique<Face>(library_->handle, required_font(kNarrowFonts, "fonts-dejavu-extra"));
  if (const std::filesystem::path fallback = first_existing(kFallbackFonts); !fallback.empty()) {
    faces_.push_back(std::make_unique<Face>(library_->handle, fallback));
  }
}

const TextRenderer& TextRenderer::shared() {
  static const TextRenderer renderer;
  return renderer;
}

TextRenderer::~TextRenderer() = default;

int TextRenderer::ascent(int pixel_height) const {
  const FT_Face main = faces_.front()->handle;
  FT_Set_Pixel_Sizes(main, 0, static_cast<FT_UInt>(pixel_height));
  return static_cast<int>((main->size->metrics.ascender + 63) >> 6);
}

int TextRenderer::line_height(int pixel_height) const {
  const FT_Face main = faces_.front()->handle;
  FT_Set_Pixel_Sizes(main, 0, static_cast<FT_UInt>(pixel_height));
  const FT_Size_Metrics& m = main->size->metrics;
  return static_cast<int>((m.ascender - m.descender + 63) >> 6);
}

const TextRenderer::Glyph& TextRenderer::glyph(char32_t c, int pixel_height, bool narrow) const {
  const auto key = std::make_tuple(c, pixel_height, narrow);
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;

  std::vector<const Face*> faces;
  if (narrow) faces.push_back(narrow_.get());
  for (const auto& face : faces_) faces.push_back(face.get());
  Glyph out;
  for (const Face* face : faces) {
    const FT_UInt index = FT_Get_Char_Index(face->handle, c);
    if (index == 0 && face != faces.back()) continue;
    FT_Set_Pixel_Sizes(face->handle, 0, static_cast<FT_UInt>(pixel_height));
    if (FT_Load_Glyph(face->handle, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) break;
    const FT_GlyphSlot slot = face->handle->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = static_cast<int>(bitmap.width);
    out.rows = static_cast<int>(bitmap.rows);
    out.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.rows);
    for (int y = 0; y < out.rows; ++y) {
      const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
      std::copy(row, row + out.width,
                out.coverage.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    break;
  }
  return glyphs_.emplace(key, std::move(out)).first->second;
}

int TextRenderer::text_width(const TextRun& run) const {
  if (run.pixel_height <= 0) return 0;
  std::lock_guard lock(mutex_);
  int width = 0;
  for (const char32_t c : decode_utf8(run.text)) {
    width += glyph(c, run.pixel_height, run.narrow).advance;
  }
  return width;
}

TextRun TextRenderer::fit(const Rect& cell, const std::string& text) const {
  const int for_height = std::clamp(cell.height() * 3 / 5, kSmallestHeight, kLargestHeight);
  TextRun run{cell.x1 + kMargin, cell.y1, text, for_height};
  while (run.pixel_height > kSmallestHeight && text_width(run) > cell.width() - 2 * kMargin) {
    --run.pixel_height;
  }
  std::lock_guard lock(mutex_);
  run.y = cell.y1 + (cell.height() - line_height(run.pixel_height)) / 2;
  return run;
}

void TextRenderer::draw(Image& image, int origin_x, int origin_y, const TextRun& run) const {
  if (run.pixel_height <= 0) return;
  std::lock_guard lock(mutex_);
  int pen_x = run.x - origin_x;
  const int baseline = run.y - origin_y + ascent(run.pixel_height);
  for (const char32_t c : decode_utf8(run.text)) {
    const Glyph& g = glyph(c, run.pixel_height, run.narrow);
    for (int gy = 0; gy < g.rows; ++gy) {
      const int y = baseline - g.top + gy;
      if (y < 0 || y >= image.height) continue;
      for (int gx = 0; gx < g.width; ++gx) {
        const int x = pen_x + g.left + gx;
        if (x < 0 || x >= image.width) continue;
        const int ink = g.coverage[static_cast<std::size_t>(gy) * g.width + gx];
        std::uint8_t* p = image.pixel(x, y);
        for (int k = 0; k < 3; ++k) {
          // Black over what is there, in proportion to the glyph's coverage of the pixel.
          p[k] = static_cast<std::uint8_t>(p[k] * (255 - ink) / 255);
        }
      }
    }
    pen_x += g.advance;
  }
}

}  // namespace platform::sim
