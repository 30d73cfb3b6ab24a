// A message box with a title of its own leaves the program's title as it was.
#include <gtest/gtest.h>

#include "platform/testing/clean_slate.h"
#include "platform/ui/titled_message.h"

namespace plat::ui {
namespace {

using TitledMessage = testkit::PlatformTest;

TEST_F(TitledMessage, CarriesItsOwnTitleAndKeepsTheProgramsTitle) {
  std::vector<MessageRequest> seen;
  setMessageHook([&](const MessageRequest& r) {
    seen.push_back(r);
    return MessageAnswer::No;
  });
  setProgramTitle("ルーズリーフ");
  EXPECT_EQ(showTitledMessage("終了しますか？", "終了", MessageButtons::YesNo), MessageAnswer::No);
  showMessage("保存できませんでした。");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].title, "終了");
  EXPECT_EQ(seen[0].text, "終了しますか？");
  EXPECT_EQ(seen[0].buttons, MessageButtons::YesNo);
  EXPECT_EQ(seen[1].title, "ルーズリーフ");
  EXPECT_EQ(programTitle(), "ルーズリーフ");
}

}  // namespace
}  // namespace plat::ui
