#include "capture/point_data.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include "capture/point_data2.h"
#include "form/mythread.h"

namespace capture {

namespace {

constexpr std::size_t kMaxOrderRows = 11;
constexpr int kHuashengRows = 5;

using RowTest = std::function<std::optional<Rectangle>()>;

// Runs every row test on a thread of its own, all started before the first is waited for, and
// keeps the rectangles of the rows that matched, in the order of the tests. A test that fails
// with an error counts as a row that does not match, and as one that could not be read.
RowSearch collect(const std::vector<RowTest>& tests) {
  std::vector<std::unique_ptr<form::mythread<std::optional<Rectangle>>>> threads;
  for (const auto& test : tests) {
    threads.push_back(std::make_unique<form::mythread<std::optional<Rectangle>>>());
    threads.back()->target(test);
    threads.back()->start();
  }
  for (auto& thread : threads) thread->join();
  RowSearch search;
  for (const auto& thread : threads) {
    const auto result = thread->get_result();
    if (!result || !*result) {
      search.every_row_read = false;
    } else if (!(*result)->empty()) {
      search.rows.push_back(**result);
    }
  }
  return search;
}

}  // namespace

RowSearch point_data::weituocode_point2(form::Form& form, platform::Handle jubin,
                                        const std::string& code, const Rectangle& basepoint,
                                        const std::vector<int>& rowlist, int hanggao,
                                        const std::string& config,
                                        const std::vector<std::string>& picnamelist) {
  const std::size_t count = std::min({rowlist.size(), picnamelist.size(), kMaxOrderRows});
  std::vector<RowTest> tests;
  for (std::size_t i = 0; i < count; ++i) {
    tests.push_back([&, row = rowlist[i], picname = picnamelist[i]] {
      return point_data2::weituopoint3(form, jubin, code, basepoint, row, hanggao, config, picname);
    });
  }
  return collect(tests);
}

RowSearch point_data::weituo_codepoint_single2(form::Form& form, platform::Handle jubin,
                                               const std::string& code, const Rectangle& codepoint,
                                               int row, int hanggao, const std::string& config,
                                               const std::string& picname) {
  return collect({[&] {
    return point_data2::weituopoint3(form, jubin, code, codepoint, row, hanggao, config, picname);
  }});
}

RowSearch point_data::chicang_codepoint_huasheng2(form::Form& form, const std::string& quanshang,
                                                  const std::string& code, platform::Handle jubin) {
  std::vector<RowTest> tests;
  for (int hang = 0; hang < kHuashengRows; ++hang) {
    tests.push_back([&, hang] {
      return point_data2::chicang_codepoint_huasheng3(form, quanshang, code, jubin, hang);
    });
  }
  return collect(tests);
}

}  // namespace capture
