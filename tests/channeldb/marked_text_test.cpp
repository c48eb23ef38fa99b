// The core's marked messages in the core's own English, as `rirtool` prints them: every place
// filled by its part once, nested parts filled in turn, lines joined.

#include "channeldb/marked_text.h"

#include <gtest/gtest.h>

namespace zalvon::channeldb {
namespace {

struct Case {
    const char* title;
    MarkedText text;
    std::string english;
};

// GoogleTest prints a parameter through this operator, so a failing case is reported by its title
// and not as raw bytes. It has to stay in the namespace of Case to be found.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.title; }

class MarkedTextEnglish : public ::testing::TestWithParam<Case> {};

TEST_P(MarkedTextEnglish, FillsEveryPlaceOnce) {
    EXPECT_EQ(GetParam().text.English(), GetParam().english);
}

// The cases also fix what filling must leave alone. The file name itself holds %2 and %1, and they
// come out untouched, so text put in by a part is not searched for places again. With one part for
// "%1 of %2 at 100%", %1 becomes "one", %2 has no part and stays, and the last sign has no digit
// after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkedTextEnglish,
    ::testing::Values(
        Case{"nested marked parts",
             MarkedText(ZALVON_TR_NOOP("CoreText", "Undo: %1"),
                        {MarkedText(ZALVON_TR_NOOP("CoreText", "Edit %1 of %2"),
                                    {MarkedText::Plain("Name"),
                                     Filled(ZALVON_TR_NOOP("CoreText", "%1 channels"), {"3"})})}),
             "Undo: Edit Name of 3 channels"},
        Case{"places out of order",
             Filled(ZALVON_TR_NOOP("CoreText", "Saved %2 to %1"), {"a.rir", "4 channels"}),
             "Saved 4 channels to a.rir"},
        Case{"a place sign inside a part stays",
             MarkedText(ZALVON_TR_NOOP("CoreText", "File is saved in %1"),
                        {MarkedText::FileName("/media/%2/x%1.rir")}),
             "File is saved in /media/%2/x%1.rir"},
        Case{"a place without its part and a lone sign stay",
             Filled(ZALVON_TR_NOOP("CoreText", "%1 of %2 at 100%"), {"one"}), "one of %2 at 100%"},
        Case{"lines, an empty one kept",
             MarkedText::Lines({MarkedText::Plain(""), MarkedText::Plain("a"),
                                MarkedText::Plain(""), MarkedText::Plain("b")}),
             "\na\n\nb"},
        Case{"nothing", MarkedText(), ""}));

}  // namespace
}  // namespace zalvon::channeldb
