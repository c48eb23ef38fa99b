/*
 * Checks table fields whose values are not stored but found at read time: lookups that fetch a
 * value from a second table, and calculated fields filled by a callback. The fixture builds two
 * side tables, binds them to the channel table's lookup fields and installs the calculation rule.
 * The tests then add channel rows and read them by row index, by position and through the current
 * row. Side data is changed between reads to show that nothing stale is returned, and the computed
 * fields are also filtered on, sorted by and written to.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/channeldb/table_fixture.h"

namespace zalvon::channeldb::testing {
namespace {

// Channels name their mode through a lookup table without key, their owner through a keyed
// table, and carry two calculated fields read from a side table.
namespace ChannelField {
// The values serve as indexes both into the vector built by channelFields() and into the table's
// rows, so the order here must match the order of the definitions there.
enum : FieldIndex { Code, Mode, ModeName, Owner, OwnerName, Doubled, Label };
}

std::vector<FieldDef> channelFields() {
    std::vector<FieldDef> fields{field("Code"),
                                 field("Mode"),
                                 field("ModeName", FieldType::Text, 3, FieldKind::Lookup),
                                 field("Owner"),
                                 field("OwnerName", FieldType::Text, 8, FieldKind::Lookup),
                                 field("Doubled", FieldType::Integer, 0, FieldKind::Calculated),
                                 field("Label", FieldType::Text, 4, FieldKind::Calculated)};
    // keyField names a field of this table, while the two lookup names belong to the bound table.
    // A row with Mode 1 is thus matched against the Modes row whose Code is 1, and that row's Name
    // is shown.
    fields[ChannelField::ModeName].keyField = "Mode";
    fields[ChannelField::ModeName].lookupKeyField = "Code";
    fields[ChannelField::ModeName].lookupResultField = "Name";
    fields[ChannelField::OwnerName].keyField = "Owner";
    // The owner table spells these fields "Code" and "Name". The lower-case names work because
    // field names are matched without regard to case, and the owner lookups below depend on that.
    fields[ChannelField::OwnerName].lookupKeyField = "code";
    fields[ChannelField::OwnerName].lookupResultField = "name";
    return fields;
}

class FieldKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto [code, name] :
             std::vector<std::pair<int, const char*>>{{0, "Stereo"}, {1, "Mono"}}) {
            // This table is built without autoKey, so Code is written by hand. Owners gets its
            // codes from append instead: Alpha becomes 0 and Beta 1, which are the numbers the
            // tests pass as owner.
            modes.append();
            modes.setInt(0, code);
            modes.setText(1, name);
            modes.post();
        }
        addItem(owners, 0, 0, "Alpha");
        addItem(owners, 0, 0, "Beta");
        channels.bindLookup(ChannelField::ModeName, modes);
        channels.bindLookup(ChannelField::OwnerName, owners);
        // The rule reads only stored fields of the row and state of the fixture. calcRuns counts
        // its calls, so that a test can tell a fresh calculation from a remembered result.
        channels.onCalcFields = [this](CalcRow& row) {
            ++calcRuns;
            row.setInt(ChannelField::Doubled, row.asInt(ChannelField::Mode) * 2);
            // The text is longer than the field on purpose: owner 0 gives "sat-long", which the
            // size of 4 cuts to "sat-", and owner 1 gives "tp-l". An owner missing from sideNames
            // gets an empty entry through operator[], not an error.
            row.setText(ChannelField::Label, sideNames[row.asInt(ChannelField::Owner)] + "-long");
        };
    }

    // An empty mode leaves the field never set, which is not the same as 0. Code comes from
    // append, so channels are numbered 0, 1, 2 in the order of the calls.
    void addChannel(std::optional<int> mode, int owner) {
        channels.append();
        if (mode) channels.setInt(ChannelField::Mode, *mode);
        channels.setInt(ChannelField::Owner, owner);
        channels.post();
    }

    // Members are destroyed in reverse order, so channels, which is bound to the two side tables,
    // goes before them. Keep modes and owners declared first.
    Table modes{"Modes", {field("Code"), field("Name", FieldType::Text, 10)}, {}};
    Table owners{"Owners", itemFields(), keyedFiltered()};
    Table channels{"Channels", channelFields(), keyedFiltered()};
    std::map<int, std::string> sideNames{{0, "sat"}, {1, "tp"}};
    int calcRuns = 0;
};

TEST_F(FieldKindsTest, LookupFieldsShowTheMatchingRowOrNothing) {
    addChannel(1, 1);
    addChannel(5, 7);
    addChannel(std::nullopt, 0);
    EXPECT_EQ(channels.displayTextAt(0, ChannelField::ModeName), "Mon") << "cut to the field size";
    EXPECT_EQ(channels.displayTextAt(0, ChannelField::OwnerName), "Beta");
    EXPECT_EQ(channels.displayTextAt(1, ChannelField::ModeName), "");
    // An owner without a match gives no value at all, not merely an empty text.
    EXPECT_FALSE(channels.valueAt(1, ChannelField::OwnerName).has_value());
    // Modes has a row with Code 0, so an unset key taken for 0 would show "Ste" here.
    EXPECT_EQ(channels.displayTextAt(2, ChannelField::ModeName), "") << "never-set key";
    EXPECT_EQ(channels.displayTextAt(2, ChannelField::OwnerName), "Alpha");
}

TEST_F(FieldKindsTest, AWholeRowReadGivesWhatReadingEachFieldGives) {
    addChannel(1, 1);
    addChannel(std::nullopt, 0);
    channels.setFilterText("Mode=1");  // positions count the rows a filter hides
    // After the move Code 1 stands at position 1 and Code 0 at position 2. The filter hides Code
    // 1, yet it must still be readable by position.
    channels.moveRow(2, 1);
    const std::vector<FieldIndex> fields{ChannelField::OwnerName, ChannelField::Code,
                                         ChannelField::ModeName, ChannelField::Mode,
                                         ChannelField::Doubled};
    // Positions start at 1 and there are two rows, so 0 and 3 lie outside the table. Even there
    // the whole-row read must give one entry for each requested field, in the requested order.
    for (int position : {0, 1, 2, 3}) {
        std::vector<std::optional<FieldValue>> each;
        for (const FieldIndex field : fields)
            each.push_back(channels.valueAtPosition(position, field));
        EXPECT_EQ(channels.valuesAtPosition(position, fields), each) << position;
    }
    EXPECT_EQ(channels.valuesAtPosition(1, fields)[0], std::optional<FieldValue>("Alpha"));
}

TEST_F(FieldKindsTest, LookupFollowsChangesOfTheLookupTable) {
    addChannel(0, 1);
    owners.locate(ItemField::Code, 1);
    owners.setText(ItemField::Name, "Gamma");
    owners.post();
    // Nothing was called on channels since the owner changed, so the new name can only come from
    // reading the bound table again.
    EXPECT_EQ(channels.asText(ChannelField::OwnerName), "Gamma");
    owners.remove();
    EXPECT_EQ(channels.asText(ChannelField::OwnerName), "");
}

TEST_F(FieldKindsTest, CalculatedFieldsAreFilledOnEveryRead) {
    addChannel(3, 0);
    EXPECT_EQ(channels.asInt(ChannelField::Doubled), 6);
    EXPECT_EQ(channels.asText(ChannelField::Label), "sat-") << "cut to the field size";
    // This changes no table, so only another run of the rule can turn the label into "xy-long",
    // cut to "xy-l".
    sideNames[0] = "xy";
    EXPECT_EQ(channels.displayTextAt(0, ChannelField::Label), "xy-l");
    const int before = calcRuns;
    channels.asInt(ChannelField::Doubled);
    EXPECT_EQ(calcRuns, before + 1);
    EXPECT_EQ(channels.asInt(ChannelField::Mode), 3);
    EXPECT_EQ(calcRuns, before + 1) << "reading a stored field runs no rule";
}

TEST_F(FieldKindsTest, CalculatedAndLookupFieldsCannotBeSet) {
    addChannel(3, 0);
    EXPECT_THROW(channels.setInt(ChannelField::Doubled, 1), TableError);
    EXPECT_THROW(channels.setText(ChannelField::ModeName, "x"), TableError);
    // The refusal must come before the row enters an edit state, otherwise a later post would have
    // something pending.
    EXPECT_EQ(channels.state(), Table::State::Browse);
}

TEST_F(FieldKindsTest, CalculatedAndLookupFieldsFilterAndSort) {
    addChannel(2, 1);
    addChannel(1, 0);
    addChannel(3, 1);
    channels.setFilterText("Doubled=2");
    // walk reads ItemField::Code unless told otherwise. It works on channels because Code has
    // index 0 in both enums.
    EXPECT_EQ(walk(channels), (std::vector<std::int32_t>{1}));
    channels.setFilterText("");
    channels.sortBy({ChannelField::Label, ChannelField::Doubled}, false);
    // Labels and doubled values are "tp-l" 4, "sat-" 2 and "tp-l" 6 for codes 0 to 2. Code 1 leads
    // by label, then 4 comes before 6.
    EXPECT_EQ(walk(channels), (std::vector<std::int32_t>{1, 0, 2}))
        << "\"sat-\" before \"tp-l\", then by Doubled";
    channels.sortBy({ChannelField::OwnerName}, true);
    // Codes 0 and 2 share the owner Beta and stay in row order although the sort is descending.
    EXPECT_EQ(walk(channels), (std::vector<std::int32_t>{0, 2, 1})) << "Beta, Beta, Alpha";
}

TEST_F(FieldKindsTest, BindingANonLookupFieldOrUnknownNamesIsRefused) {
    EXPECT_THROW(channels.bindLookup(ChannelField::Mode, modes), std::invalid_argument);
    // This table has the key field Code but lacks Name, the result field that ModeName asks for,
    // so the binding fails on the second name.
    const Table codesOnly("CodesOnly", {field("Code")}, {});
    EXPECT_THROW(channels.bindLookup(ChannelField::ModeName, codesOnly), std::invalid_argument);
}

}  // namespace
}  // namespace zalvon::channeldb::testing
