/*
 * Feeds two replies line by line into one WebHeaders and checks which headers are left after the
 * second.
 */
#include "engine/net/WebHeaders.h"

#include <gtest/gtest.h>

using Engine::WebHeaders;

namespace {

TEST(WebHeaders, ReadsRawLinesAndKeepsOnlyTheLastReply) {
    WebHeaders headers;
    for (const char* line :
         {"HTTP/1.1 302 Found\r\n", "Location: /next\r\n", "Set-Cookie: old=1\r\n", "\r\n",
          "HTTP/1.1 200 OK\r\n", "Content-Type:  text/plain \r\n", "X-Long: first\r\n", "\tsecond\r\n",
          "set-cookie: a=1; Path=/\r\n", "Set-Cookie: b=2\r\n", "no colon here\r\n", ": no name\r\n", "\r\n"})
        headers.AddRawLine(line);

    EXPECT_EQ(headers.Find("location"), std::nullopt);
    EXPECT_EQ(headers.Find("CONTENT-TYPE"), "text/plain");
    EXPECT_EQ(headers.Find("x-long"), "first second");
    EXPECT_EQ(headers.Find("Set-Cookie"), "a=1; Path=/, b=2");
    // Content-Type, X-Long and two Set-Cookie entries: Find joins repeats with a comma, while All
    // counts them apart.
    EXPECT_EQ(headers.All().size(), 4u);
}

} // namespace
