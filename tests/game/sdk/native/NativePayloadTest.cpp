/*
 * Checks that text from the native side can't break a log line or act as a format.
 */
#include <gtest/gtest.h>

#include "game/sdk/native/NativePayload.h"

using Kestrova::NativePayload::ForLog;

TEST(NativePayload, OneMessageStaysOneLogLine) {
  EXPECT_EQ(ForLog("ad_closed"), "ad_closed");
  EXPECT_EQ(ForLog("bad\r\n12:00:00 [error] forged"), "bad12:00:00 [error] forged");
  EXPECT_EQ(ForLog("tab\there\x1b[31m"), "tab here [31m");
  // The literal is split because a hex escape would otherwise swallow the following "b" or "c" as
  // another digit. All three Unicode line breaks are removed, not replaced by spaces.
  EXPECT_EQ(ForLog("a\xE2\x80\xA8"
                   "b\xC2\x85"
                   "c\xE2\x80\xA9"),
            "abc");
  EXPECT_EQ(ForLog("газон {} %s"), "газон {} %s");  // text, not a format
}
