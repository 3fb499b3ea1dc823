/*
 * Runs the speech and translation back ends against real output: base64 is encoded and decoded, a
 * synthesised line is decoded again as MP3, and a translation is awaited through its callback. The
 * synthesiser is called directly and returns its error with the sound, while the translator
 * answers later, so its test has to keep stepping the engine until the answer has come.
 */
#include "engine/audio/Mp3Decoder.h"
#include "engine/speech/ApertiumTranslator.h"
#include "engine/speech/Base64.h"
#include "engine/speech/LocalSpeechSynthesizer.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>


using namespace Engine;

namespace {

TEST(Base64Test, EncodesAndDecodesAndRefusesWhatIsNotBase64) {
    // The last pair is built with an explicit length because its first byte is zero and a plain C
    // string would end there. Its bytes 00 FF 10 split into the six-bit values 0, 15, 60 and 16,
    // which are A, P, 8 and Q.
    const struct {
        std::string bytes;
        std::string text;
    } pairs[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\0\xff\x10", 3), "AP8Q"}};
    for (const auto& p : pairs) {
        EXPECT_EQ(Base64::Encode(p.bytes), p.text);
        EXPECT_EQ(Base64::Decode(p.text), p.bytes);
    }
    EXPECT_EQ(Base64::Decode("Zm9v\nYmFy"), "foobar"); // line breaks are skipped
    // In order: missing padding, a foreign character, too much padding, data after the padding,
    // padding inside a group and padding at the front.
    for (const char* broken : {"Zm9", "Zm9v!", "Z===", "Zg==Zg==", "Zg=a", "=Zg="}) EXPECT_FALSE(Base64::Decode(broken)) << broken;
}

TEST(LocalSpeechTest, SpeaksALineAsMp3AtTheRequestedRateAndRefusesAnUnknownLanguage) {
    SpeechRequest request;
    request.text = "Good morning, how can I help you today?";
    request.languageCode = "en-AU";
    request.gender = SpeechRequest::Gender::Female;
    const auto spoken = LocalSpeechSynthesizer::SynthesizeNow(request);
    ASSERT_EQ(spoken.error, "");
    const auto decoded = Mp3Decoder::Decode({reinterpret_cast<const std::uint8_t*>(spoken.mp3.data()), spoken.mp3.size()});
    ASSERT_TRUE(decoded) << decoded.reason;
    EXPECT_EQ(decoded.value->frequency, 44100);
    EXPECT_EQ(decoded.value->channels, 1);
    // With one channel the interleaved count is also the frame count, so 44100 values last one
    // second.
    EXPECT_GT(decoded.value->interleaved.size(), 44100u); // more than a second of speech

    request.languageCode = "qq-ZZ";
    EXPECT_NE(LocalSpeechSynthesizer::SynthesizeNow(request).error, "");
}

class ApertiumTest : public Testing::EngineTest {};

TEST_F(ApertiumTest, TranslatesAnInstalledPairOffTheMainThreadAndRefusesOthers) {
    ApertiumTranslator translator;
    EXPECT_TRUE(translator.Supports("en", "es-ES"));
    EXPECT_FALSE(translator.Supports("en", "ja"));
    EXPECT_EQ(ApertiumTranslator::PairName("en_AU", "es"), "eng-spa");

    std::string translated;
    // Starts non-empty so that the later check for an empty error proves the callback wrote it.
    std::string error = "unanswered";
    int answers = 0;
    // The callback writes to locals by reference, so the test must wait for the answer before it
    // returns.
    translator.Translate("Hello, my friend.", "en-AU", "es", [&](const std::string& text, const std::string& why) {
        translated = text;
        error = why;
        ++answers;
    });
    EXPECT_EQ(answers, 0) << "never inside the call";
    ASSERT_TRUE(StepUntilDone([&] { return answers > 0; }));
    EXPECT_EQ(error, "");
    EXPECT_NE(translated.find("Hola"), std::string::npos) << translated;
    EXPECT_EQ(translated.back(), '.');

    // A refused pair also answers through the callback. The text still holds the Spanish sentence
    // at this point, so finding it empty shows that it was overwritten.
    translator.Translate("Hello", "en", "ja", [&](const std::string& text, const std::string& why) {
        translated = text;
        error = why;
        ++answers;
    });
    ASSERT_TRUE(StepUntilDone([&] { return answers > 1; }));
    EXPECT_EQ(translated, "");
    EXPECT_EQ(error, "no local translation from en to ja");
}

} // namespace
