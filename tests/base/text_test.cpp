/*
 * Pins the exact results of the small text helpers: filling placeholders, recognising languages,
 * formatting and rounding numbers, splitting versions and refusing email addresses. Each test
 * calls its functions directly and shares no state with the others.
 */
#include <gmock/gmock.h>

#include "base/email_address.hpp"
#include "base/numbers.hpp"
#include "base/text_table.hpp"
#include "base/version.hpp"

namespace tarkon {
namespace {

TEST(TextTable, FillsOnlyPlaceholdersThatAreWordsOfTheirOwn) {
    const TextTable loca(Language::english,
                         {{"both", "(#placeholder2#)\n of  (#placeholder1#) "}, {"glued", "Take (#placeholder1#)."}});
    // A filled-in argument is not scanned again: the first argument looks like a placeholder
    // itself, and it stays in the result although a second argument is there to fill it.
    EXPECT_EQ(loca("both", "(#placeholder2#)", "%1 {}"), "%1 {}\n of  (#placeholder2#) ");
    EXPECT_EQ(loca("both", "three"), "(#placeholder2#)\n of  three ");
    // The full stop is joined to the placeholder, so the two form one longer word and nothing is
    // filled.
    EXPECT_EQ(loca("glued", "Kutno"), "Take (#placeholder1#).");
    EXPECT_EQ(loca("missing"), "");
    EXPECT_EQ(loca.checkLoca("missing"), "none");
}

TEST(Language, ComesOnlyFromKnownNamesAndLocales) {
    EXPECT_EQ(languageNamed("loca.pt_PT"), Language::portuguese);
    EXPECT_EQ(languageNamed("loca.../de_DE"), std::nullopt);
    EXPECT_EQ(convertLanguage(Language::english), "en-EN");
    EXPECT_EQ(languageOfLocale("de"), Language::german);
    EXPECT_EQ(languageOfLocale("fr_FR"), Language::french);
    EXPECT_EQ(languageOfLocale("de_AT"), Language::english);
    // The two lookups differ: pt_PT is known as a table name above, but as a locale it falls back
    // to English, as de_AT does.
    EXPECT_EQ(languageOfLocale("pt_PT"), Language::english);
}

TEST(Numbers, GroupOnlyTheirDigits) {
    const std::pair<int, const char*> cases[] = {
        {0, "0"},       {999, "999"},      {1000, "1.000"},       {123456, "123.456"},
        {-100, "-100"}, {-1000, "-1.000"}, {1234567, "1.234.567"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(showSeperator(number), text);
}

TEST(Numbers, RoundHalvesUpwardAndSurviveAnyValue) {
    EXPECT_EQ(roundNearest(2.5), 3);
    // Halves go towards positive infinity, whereas std::round would give -3 here.
    EXPECT_EQ(roundNearest(-2.5), -2);
    // Converting a double outside the range of int is undefined in C++, so the value has to be
    // limited before the conversion.
    EXPECT_EQ(roundUp(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(roundDown(std::nan("")), 0);
}

TEST(Version, HasFourPartsThatCompareAsNumbers) {
    EXPECT_EQ(convertVersion(*splitVersion("1.2.7.02")), "1_2_7_02");
    EXPECT_EQ(convertVersion(*splitVersion("1.2.7")), "1_2_7_0");
    // Splitting ends at the third dot, so everything after it stays together in the last part as
    // text.
    EXPECT_EQ(splitVersion("1.2.7.3.4")->fix, "3.4");
    EXPECT_FALSE(splitVersion("1.2"));
    // Compared as text, "1.10" would sort before "1.9".
    EXPECT_LT(splitVersion("1.9.7.02")->numbers(), splitVersion("1.10.0")->numbers());
}

TEST(EmailAddress, IsRefusedByTheFirstRuleThatItBreaks) {
    // The message depends on which rule is tried first. A local part of 62 characters passes, one
    // of 63 gets the message about the @ symbol, and one of 65 gets the message about its length.
    const std::pair<std::string, std::string> cases[] = {
        {"ada.b@example.de", ""},
        {std::string(62, 'a') + "@example.org", ""},
        {"", "no valid email given"},
        {"ada@", "Domain is invalid, please share a proper email adress"},
        {std::string(65, 'a') + "@example.org", "Local name must be less than 64 characters"},
        {"ada@" + std::string(250, 'a') + ".org", "Domain must be less than 253 characters"},
        {"ada@example", "No valid emailadress"},
        {"ada@example.o", "No valid emailadress"},
        {std::string(63, 'a') + "@example.org", "Invalid @ symbol usage"},
        {"a\"da@example.org", "Invalid usage of quotes"},
        {"a@da@example.org", "Invalid @ symbol usage in local part"},
        {"ada@a..example.org", "Too many periods in domain"},
        {"a..da@example.org", "Too many periods in local part"},
        {"example.org", "No valid emailadress"},
        {"ada@.example.org", "First character in domainPart is a dot"},
    };
    for (const auto& [mail, message] : cases) {
        const Result<> verdict = validateEmail(mail);
        EXPECT_EQ(verdict ? "" : verdict.error(), message) << mail;
    }
}

}  // namespace
}  // namespace tarkon
