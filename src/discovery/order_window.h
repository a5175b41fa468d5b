#pragma once

#include <optional>
#include <string>
#include <vector>

#include "discovery/findhwnd.h"
#include "form/form.h"
#include "platform/handle.h"

namespace discovery {

// What the two lookups of the first client's order window share: the controls found by class
// and caption, the shared handles they set, the window number and the count line.

// A pixel size as a text "width,height", blanks allowed around each number; nothing for any
// other text.
std::optional<PixelSize> pixel_size(const std::string& text);

// The window number as one of the texts "1" to "10"; nothing for any other text.
std::optional<int> window_number(const std::string& chuangkou);

// The controls of the order window recognised by class and caption.
struct CaptionControls {
  std::vector<platform::Handle> dicang, weituo_btn, chengjiao_btn, quanche, chebuy, chesell,
      pankou_topbtn_jubin;
};
CaptionControls caption_controls(form::Form& form, Findhwnd& find,
                                 const std::vector<platform::Handle>& alljubin);

// Sets the handles shared by every order panel, in this order: the order book's cancel button,
// the refresh button (the first of `btn`), the orders and fills tabs, the two lists and the
// three cancel buttons; the lists and the cancel buttons log a line when not found.
void set_shared_handles(form::Form& form, const CaptionControls& found,
                        const std::vector<platform::Handle>& btn, const std::string& chuangkou);

// "init.bugudinsize:窗口:1,edit个数:4,trade个数:1,keyonglist个数:2,pankou个数:1".
std::string count_line(const std::string& chuangkou, std::size_t edit, std::size_t trade,
                       std::size_t keyonglist, std::size_t pankou);

}  // namespace discovery
