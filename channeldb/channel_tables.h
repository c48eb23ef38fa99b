#pragma once

// The channel database: the data module TDM_7xx with the six data tables of one settings
// file, the seven lookup tables, their data sources, the side tables behind the calculated
// fields, the table-set operations and the rules attached to the tables' events.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "channeldb/change_report.h"
#include "channeldb/code_slots.h"
#include "channeldb/data_source.h"
#include "channeldb/stored_row.h"
#include "channeldb/table.h"
#include "channeldb/table_events.h"

namespace zalvon::channeldb {

// Field indices, in each table's field order (which is also the grids' column order).
namespace SatField {
enum : FieldIndex { Code, N, Name, USALS, Position, Lnb_Index };
}
namespace LnbField {
enum : FieldIndex {
    Code,
    N,
    Type,
    ResByte,
    Freq,
    LowFreq,
    HighFreq,
    Diseqc10Name,
    Diseqc11Name,
    Diseqc10,
    Diseqc11,
    Legacy,
    SkewHor,
    SkewVer,
    LnbPower,
    V12,
    Kh22,
    Positioner,
    Used,
    ResBit,
    PositionerIdx
};
}
namespace TpField {
enum : FieldIndex {
    Code,
    N,
    NetName,
    Freq,
    Sr,
    OrgNetId,
    TsId,
    SatIdx,
    NameIndex,
    Polar,
    EchoEit,
    BellEit,
    ResBit,
    Polar_Lookup,
    SatName,
    Used
};
}
namespace SvcField {
enum : FieldIndex {
    Code,
    N,
    LogicalChNum,
    CodePage,
    Name,
    SvcId,
    PmtPid,
    PcrPid,
    VideoPid,
    AudioPid,
    SatName,
    TpName,
    IsAc3,
    AudioAuto,
    AudioRes,
    NameIndex,
    TpIdx,
    FavIdx,
    CaSystemId,
    CurCaSystem,
    TunerNum,
    IsSkip,
    IsCas,
    IsLock,
    IsRenamed,
    IsEitAvail,
    SoundMode,
    SoundLevel,
    MarkBit,
    DelCheck,
    ResBit,
    TypCh,
    SatIdx,
    CaSystem
};
}
namespace GroupField {
enum : FieldIndex { Code, N, Name };
}
namespace FavField {
enum : FieldIndex { Code, N, GroupFav_Code, Service_Code, TypCh, SeviceName, SatName };
}
namespace LookupField {
enum : FieldIndex { Code, Name };
}

// The rows a new row links to when the command that adds it names them: a transponder's
// satellite, a service's transponder, a favourite's service and group. Each one not named is
// taken from the current row of its table, as the window's add commands want it.
struct NewRowLinks {
    std::optional<std::int32_t> satellite;
    std::optional<std::int32_t> transponder;
    std::optional<std::int32_t> service;
    std::optional<std::int32_t> group;
};

class TDM_7xx {
public:
    TDM_7xx();  // DataModuleCreate: every table opened empty, lookup rows filled
    virtual ~TDM_7xx();
    TDM_7xx(const TDM_7xx&) = delete;
    TDM_7xx& operator=(const TDM_7xx&) = delete;

    Table SatelliteTable;
    Table LnbTable;
    Table TrTable;
    Table ServiceTable;
    Table GroupFavTable;
    Table FavTable;

    Table PolarName;
    Table SoundMode;
    Table ChMode;
    Table PositionerMode;
    Table DiSEqC_10Mode;
    Table DiSEqC_11Mode;
    Table TypLNBMode;

    DataSource SatelliteTable_DataSource;
    DataSource LnbTable_DataSource;
    DataSource TrTable_DataSource;
    DataSource ServiceTable_DataSource;
    DataSource GroupFavTable_DataSource;
    DataSource FavTable_DataSource;
    DataSource ChMode_DataSource;
    DataSource SoundMode_DataSource;
    DataSource TypLNBMode_DataSource;
    DataSource PositionerMode_DataSource;

    CodeSlots<std::string> SatNameByCode;
    CodeSlots<std::int32_t> TpFreqByCode;

    // The six data tables in the fixed order of the table-set operations.
    std::array<Table*, 6> dataTables();

    void DetachAllViews();
    void EmptyAllTables();
    void AttachAllViews();

    // Every row `match` picks, each with its table's rule; no view's filter changes.
    void DeleteServicesWhere(const FieldEquals& match);
    void DeleteTranspondersWhere(const FieldEquals& match);

    // The links the insert rules give new rows while `links` lives.
    class LinksForNewRows {
    public:
        LinksForNewRows(TDM_7xx& db, NewRowLinks links)
            : db_(db), outer_(std::exchange(db.newRowLinks_, links)) {}
        ~LinksForNewRows() { db_.newRowLinks_ = outer_; }
        LinksForNewRows(const LinksForNewRows&) = delete;
        LinksForNewRows& operator=(const LinksForNewRows&) = delete;

    private:
        TDM_7xx& db_;
        NewRowLinks outer_;
    };

    // Who hears the data tables' new rows and current-row moves; nullptr (the default): no one.
    void setEvents(TableEvents* events);
    // Who hears what each step changed in the data tables' rows; nullptr (the default): no one.
    void setStoreListener(StoreListener* listener);

    // Where every stored change of the data tables and side tables is recorded; nullptr (the
    // default) records nothing and costs nothing.
    void setJournal(ChangeJournal* journal);
    ChangeJournal* journal() const { return journal_; }

private:
    void SatelliteTableAfterInsert(Table& table);
    void SatelliteTableBeforePost(Table& table);
    void LnbTableAfterInsert(Table& table);
    void TrTableAfterInsert(Table& table);
    void TrTableBeforePost(Table& table);
    void TrTableCalcFields(CalcRow& row);
    void ServiceTableAfterInsert(Table& table);
    void ServiceTableBeforeDelete(Table& table);
    void ServiceTableCalcFields(CalcRow& row);
    void GroupFavTableAfterInsert(Table& table);
    void FavTableAfterInsert(Table& table);
    void FavTableBeforeDelete(Table& table);
    void reportEvents();

    TableEvents* events_ = nullptr;
    ChangeJournal* journal_ = nullptr;
    ChangeReport changes_;
    NewRowLinks newRowLinks_;
};

}  // namespace zalvon::channeldb
