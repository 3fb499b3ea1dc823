/*
 * Checks percent-encoding for address parts and for form values, and the decoding that undoes
 * both. The two differ in the space, which is `%20` in an address part and `+` in a form value.
 */
#include "engine/net/UrlEncoding.h"

#include <gtest/gtest.h>

using Engine::UrlEncoding;

namespace {

TEST(UrlEncoding, EncodesEverythingButUnreservedCharacters) {
    struct Case {
        std::string text, component, formValue;
    };
    // The last text is given its length of 2, because its leading zero byte would otherwise end
    // it.
    const Case cases[] = {
        {"", "", ""},
        {"AZaz09-._~", "AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b", "a+b"},
        {"a+b&c=d?e/f#g%", "a%2Bb%26c%3Dd%3Fe%2Ff%23g%25", "a%2Bb%26c%3Dd%3Fe%2Ff%23g%25"},
        {"Zoë €", "Zo%C3%AB%20%E2%82%AC", "Zo%C3%AB+%E2%82%AC"},
        {std::string("\0\n", 2), "%00%0A", "%00%0A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(UrlEncoding::EncodeComponent(c.text), c.component);
        EXPECT_EQ(UrlEncoding::EncodeFormValue(c.text), c.formValue);
        // The flag says whether `+` means a space, so each encoding is decoded with its own
        // setting.
        EXPECT_EQ(UrlEncoding::Decode(c.component, false), c.text);
        EXPECT_EQ(UrlEncoding::Decode(c.formValue, true), c.text);
    }
}

TEST(UrlEncoding, FormBodyKeepsFieldOrderAndRepeatsAndLeavesFilesOut) {
    Engine::WebForm form;
    form.AddField("tag", "a");
    form.AddField("client_info[build_number]", "12");
    form.AddField("tag", "b c");
    form.AddFile("file", "x.zip", "application/zip", "bytes");
    EXPECT_EQ(UrlEncoding::EncodeForm(form), "tag=a&client_info%5Bbuild_number%5D=12&tag=b+c");
    EXPECT_EQ(UrlEncoding::EncodeForm(Engine::WebForm{}), "");
}

TEST(UrlEncoding, DecodeRefusesBrokenEscapesAndKeepsPlusUnlessAskedOtherwise) {
    for (const char* broken : {"%", "%4", "a%zz", "%G0", "abc%2"}) {
        SCOPED_TRACE(broken);
        // An escape cut short, or one whose digits are not hexadecimal, fails the whole text.
        EXPECT_EQ(UrlEncoding::Decode(broken, true), std::nullopt);
    }
    EXPECT_EQ(UrlEncoding::Decode("a+b%2b", false), "a+b+");
    // A `+` that was escaped stays a plus; just the bare one becomes a space.
    EXPECT_EQ(UrlEncoding::Decode("a+b%2b", true), "a b+");
}

} // namespace
