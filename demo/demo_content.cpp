/*
 * Fills the channel tables with made-up satellites, LNBs, transponders, groups and services,
 * computed from the row number and DemoSize alone, so equal sizes give equal content. Rows refer
 * to each other by index: a service to its transponder and satellite, a transponder to its
 * satellite, a satellite to its LNB. These indexes are calculated, not looked up, and count from
 * 0, so they fit tables that are empty beforehand. Names are kept as UTF-8 here and converted to
 * CP1251 before they are stored.
 */
#include "demo/demo_content.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "settingsfile/chunk_kinds.h"
#include "settingsfile/text_codec.h"
#include "text/cp1251.h"

namespace zalvon::demo {

namespace {

using channeldb::Table;

// East is positive and west negative in `usals`: Amos 4W has -4.0.
struct DemoSatellite {
    std::string_view name;
    double usals;
};

constexpr std::array<DemoSatellite, 12> kSatellites{{
    {"Astra 19.2E", 19.2},
    {"Hot Bird 13E", 13.0},
    {"Amos 4W", -4.0},
    {"Экспресс АМ6", 53.0},
    {"Ямал 401", 90.0},
    {"Astra 4.8E", 4.8},
    {"Hispasat 30W", -30.0},
    {"Eutelsat 36E", 36.0},
    {"Thor 0.8W", -0.8},
    {"Экспресс АМ8", -14.0},
    {"Eutelsat 9E", 9.0},
    {"Astra 28.2E", 28.2},
}};

constexpr std::array<std::string_view, 8> kNetworks{
    "SES Astra",       "Eutelsat", "Триколор ТВ",    "НТВ-Плюс",
    "Sky Deutschland", "Canal+",   "Орион Экспресс", "Telenor"};

constexpr std::array<std::string_view, 16> kTvNames{"Первый канал",
                                                    "Россия 1",
                                                    "НТВ",
                                                    "Культура",
                                                    "BBC World News",
                                                    "Eurosport 1",
                                                    "Discovery Channel",
                                                    "National Geographic",
                                                    "Карусель",
                                                    "Euronews",
                                                    "Das Erste",
                                                    "ZDF",
                                                    "Звезда",
                                                    "Домашний",
                                                    "Arte",
                                                    "CNN International"};

constexpr std::array<std::string_view, 8> kRadioNames{
    "Радио Маяк",  "Europa Plus", "Русское Радио", "Deutschlandfunk",
    "BBC Radio 4", "Эхо Москвы",  "Радио Рекорд",  "Classic FM"};

constexpr std::array<std::string_view, 16> kGroupNames{
    "Новости",    "Спорт", "Кино",       "Детям",          "Музыка",  "Документальные",
    "HD",         "Radio", "Favourites", "Познавательные", "Deutsch", "English",
    "Українські", "Юмор",  "Погода",     "Разное"};

// Picked in AddServices; an entry of 0 leaves IsCas false for the service.
constexpr std::array<std::uint32_t, 8> kCaSystems{0, 0, 0, 0x400, 0x10, 0x100000, 0x800, 0x401};
constexpr std::array<std::int32_t, 5> kSymbolRates{27500, 22000, 30000, 29900, 8800};

// A base name, numbered once the list of base names is used up.
template <std::size_t N>
std::string NumberedName(const std::array<std::string_view, N>& names, int index) {
    // With 16 names, indexes 0 to 15 give the bare names, and index 16 gives the first name
    // followed by " 2".
    const auto round = index / static_cast<int>(N);
    std::string name = text::Utf8ToCp1251(names[static_cast<std::size_t>(index) % N]);
    return round == 0 ? name : name + " " + std::to_string(round + 1);
}

void AddSatellites(Table& satellites, const DemoSize& size) {
    using namespace channeldb::SatField;
    for (int i = 0; i < size.satellites; ++i) {
        const DemoSatellite& base = kSatellites[static_cast<std::size_t>(i) % kSatellites.size()];
        // From row 12 on the list repeats, with the row number added to keep names apart: row 12
        // is "Astra 19.2E #12". Its position is 12 * 1439 % 3600 = 2868, less 1800 and divided by
        // 10, so 106.8. The results stay between -180.0 and 179.9.
        const bool listed = i < static_cast<int>(kSatellites.size());
        satellites.append();
        satellites.setText(Name, listed ? text::Utf8ToCp1251(base.name)
                                        : text::Utf8ToCp1251(base.name) + " #" + std::to_string(i));
        // Past the known ones, spread the positions over the arc in tenths of a degree.
        satellites.setFloat(USALS, listed ? base.usals : (i * 1439 % 3600 - 1800) / 10.0);
        satellites.setInt(Position, i);
        // Deals the LNBs out in turn; the test also keeps the remainder from dividing by zero when
        // there are none.
        satellites.setInt(Lnb_Index, size.lnbs > 0 ? i % size.lnbs : 255);
        satellites.post();
    }
}

void AddLnbs(Table& lnbs, int count) {
    using namespace channeldb::LnbField;
    for (int i = 0; i < count; ++i) {
        // Rows 3, 7, 11 and so on get the single frequency in Freq, the others the LowFreq and
        // HighFreq pair; the unused fields are 0.
        const bool universal = i % 4 != 3;
        lnbs.append();
        lnbs.setInt(Type, universal ? 1 : 0);
        lnbs.setInt(ResByte, 0);
        lnbs.setInt(Freq, universal ? 0 : 10750);
        lnbs.setInt(LowFreq, universal ? 9750 : 0);
        lnbs.setInt(HighFreq, universal ? 10600 : 0);
        // The two values run like digits of a base-5 number: row 7 gets 2 here and 1 in Diseqc11,
        // so the pairs repeat after 25 rows.
        lnbs.setInt(Diseqc10, i % 5);
        lnbs.setInt(Diseqc11, i / 5 % 5);
        lnbs.setInt(Legacy, 0);
        lnbs.setInt(SkewHor, 0);
        lnbs.setInt(SkewVer, 0);
        lnbs.setBool(LnbPower, true);
        lnbs.setBool(V12, i % 7 == 0);
        lnbs.setBool(Kh22, !universal);
        lnbs.setInt(Positioner, i % 6 == 5 ? 2 : 0);
        lnbs.setBool(Used, true);
        lnbs.setInt(ResBit, 0);
        lnbs.setInt(PositionerIdx, 0);
        lnbs.post();
    }
}

// The satellite of transponder `index`: the transponders stand in blocks, one per satellite.
int SatelliteOf(int index, const DemoSize& size) {
    // Computed in long long because the product can exceed an int. With 100 transponders and 4
    // satellites, indexes 0 to 24 give satellite 0, and index 25 gives 1.
    return size.satellites > 0 ? static_cast<int>(static_cast<long long>(index) * size.satellites /
                                                  size.transponders)
                               : 0;
}

void AddTransponders(Table& transponders, const DemoSize& size) {
    using namespace channeldb::TpField;
    for (int i = 0; i < size.transponders; ++i) {
        // Network name, OrgNetId and SatIdx all derive from this one index, so the transponders of
        // a satellite agree in them.
        const int satellite = SatelliteOf(i, size);
        transponders.append();
        transponders.setText(
            NetName,
            text::Utf8ToCp1251(kNetworks[static_cast<std::size_t>(satellite) % kNetworks.size()]));
        // Stays within 10700 to 12749: row 56 gives 2072 % 2050 = 22, so 10722. As 37 and 2050
        // share no factor, a value returns only after 2050 rows.
        transponders.setInt(Freq, 10700 + i * 37 % 2050);
        transponders.setInt(Sr, kSymbolRates[static_cast<std::size_t>(i) % kSymbolRates.size()]);
        transponders.setInt(OrgNetId, 1 + satellite);
        transponders.setInt(TsId, 1000 + i);
        transponders.setInt(SatIdx, satellite);
        transponders.setInt(NameIndex, 0);
        // Polar changes with each row, EchoEit every two rows and BellEit every four, which mixes
        // their values.
        transponders.setInt(Polar, i % 2);
        transponders.setInt(EchoEit, i / 2 % 2);
        transponders.setInt(BellEit, i / 4 % 4);
        transponders.setInt(ResBit, 0);
        transponders.post();
    }
}

// The number of groups does not depend on DemoSize: there are 16 names, as many as FavouriteMask
// has bits to set.
void AddGroups(Table& groups) {
    for (const std::string_view name : kGroupNames) {
        groups.append();
        groups.setText(channeldb::GroupField::Name, text::Utf8ToCp1251(name));
        groups.post();
    }
}

// The favourite bits of service `index`: memberships spread evenly over the services, each
// service's groups starting at its own one.
std::uint32_t FavouriteMask(int index, const DemoSize& size) {
    if (size.services <= 0) return 0;
    const long long services = size.services;
    // A service can be in at most 16 groups, so a larger request is cut to that.
    const long long memberships = std::min<long long>(size.memberships, 16 * services);
    // Spreads the remainder of the division as a running share, so the extras add up to exactly
    // that remainder. With 10 services and 25 memberships each service gets 2, and the remaining 5
    // go to indexes 1, 3, 5, 7 and 9.
    const long long extra = (index + 1) * (memberships % services) / services -
                            index * (memberships % services) / services;
    const long long groupCount = memberships / services + extra;
    std::uint32_t mask = 0;
    // Wraps after bit 15: index 15 with two groups sets bits 15 and 0. A count of at most 16 keeps
    // a bit from being set twice.
    for (long long g = 0; g < groupCount; ++g) mask |= 1u << ((index + g) % 16);
    return mask;
}

void AddServices(channeldb::TDM_7xx& db, settingsfile::CRir& rir, const DemoSize& size) {
    using namespace channeldb::SvcField;
    Table& services = db.ServiceTable;
    for (int i = 0; i < size.services; ++i) {
        // Every fourth service is a radio one: no video PID, no CA system, and 0 in TypCh and
        // IsEitAvail.
        const bool radio = i % 4 == 3;
        // Services go round the transponders in turn, so neighbouring rows are on different ones
        // when there are several.
        const int transponder = size.transponders > 0 ? i % size.transponders : 0;
        // Runs from 256 to 7255, so the highest PID derived from it, pid + 2, still fits the 13
        // bits of an MPEG PID.
        const int pid = 256 + i % 7000;
        const std::uint32_t caSystem =
            radio ? 0 : kCaSystems[static_cast<std::size_t>(i / 2) % kCaSystems.size()];
        const std::uint32_t favourites = FavouriteMask(i, size);
        services.append();
        // Radio and TV count separately, without gaps: services 2, 3 and 4 take TV name 2, radio
        // name 0 and TV name 3.
        services.setText(
            Name, radio ? NumberedName(kRadioNames, i / 4) : NumberedName(kTvNames, i - i / 4));
        // Now and then an entry led by a code-page byte, as some receivers write them.
        services.setInt(CodePage, i % 25 == 0 ? 5 : 0);
        services.setInt(LogicalChNum, i + 1);
        services.setInt(SvcId, 100 + i);
        services.setInt(PmtPid, pid);
        services.setInt(PcrPid, pid + 1);
        services.setInt(VideoPid, radio ? 0 : pid + 1);
        services.setInt(AudioPid, pid + 2);
        services.setBool(IsAc3, i % 9 == 0);
        services.setInt(AudioAuto, i % 2);
        services.setInt(AudioRes, 0);
        services.setInt(NameIndex, 0);
        services.setInt(TpIdx, transponder);
        // Uses the same function as AddTransponders, so the service names the satellite that its
        // transponder's row holds.
        services.setInt(SatIdx, SatelliteOf(transponder, size));
        services.setInt(FavIdx, static_cast<std::int32_t>(favourites));
        services.setInt(CaSystemId, static_cast<std::int32_t>(caSystem));
        // The id, its text and IsCas come from one value and have to change together.
        services.setText(CaSystem, settingsfile::CaSystemName(caSystem));
        services.setInt(CurCaSystem, 0);
        services.setInt(TunerNum, 0);
        services.setBool(IsSkip, i % 50 == 49);
        services.setBool(IsCas, caSystem != 0);
        services.setBool(IsLock, i % 97 == 96);
        services.setInt(IsRenamed, 0);
        services.setInt(IsEitAvail, radio ? 0 : 1);
        services.setInt(SoundMode, i % 4);
        services.setInt(SoundLevel, i / 4 % 4);
        services.setInt(MarkBit, 0);
        services.setInt(DelCheck, 0);
        services.setInt(ResBit, 0);
        services.setInt(TypCh, radio ? 0 : 1);
        services.post();
        // Passes on the same mask that FavIdx holds, once per service and in row order, so `rir`
        // and the table tell the same memberships.
        settingsfile::AddFavourites(rir, favourites);
    }
}

}  // namespace

void FillDemoContent(channeldb::TDM_7xx& db, settingsfile::CRir& rir, const DemoSize& size) {
    AddSatellites(db.SatelliteTable, size);
    AddLnbs(db.LnbTable, size.lnbs);
    AddTransponders(db.TrTable, size);
    AddGroups(db.GroupFavTable);
    AddServices(db, rir, size);
    // Appending leaves the last row current; this puts each table back on its first.
    for (Table* table : db.dataTables()) table->first();
}

}  // namespace zalvon::demo
