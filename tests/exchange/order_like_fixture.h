/*
 * Gives its tests a list with one satellite and one transponder, made by SetUp, which keeps their
 * codes in members. add puts services on them and therefore has to come after SetUp; names then
 * reads one type back through ListServices, in row order.
 */
#pragma once

// Services on one transponder of Astra 19.2E, to be ordered like a reference.

#include <cstdint>
#include <string>
#include <vector>

#include "editor_fixture.h"
#include "exchange/service_listing.h"

namespace zalvon::exchange::testing {

using Names = std::vector<std::string>;

constexpr std::int32_t kFreq = 11727;
// 192 tenths are the 19.2 degrees that SetUp stores; the two have to change together.
constexpr std::int32_t kTenths = 192;

class OrderLikeTest : public editor::testing::EditorTest {
protected:
    void SetUp() override {
        const std::int32_t astra = addSatellite("Astra 19.2E");
        db.SatelliteTable.edit();
        db.SatelliteTable.setFloat(channeldb::SatField::USALS, 19.2);
        db.SatelliteTable.post();
        satellite = astra;
        transponder = addTransponder(astra, kFreq, "", 1);
    }

    void add(const std::string& name, bool tv, std::int32_t svcId, std::uint32_t favIdx = 0) {
        addService(satellite, transponder, tv ? 1 : 0, name, favIdx);
        // addService leaves the new row current, so this edit reaches the service just added.
        db.ServiceTable.edit();
        db.ServiceTable.setInt(channeldb::SvcField::SvcId, svcId);
        db.ServiceTable.post();
    }

    // The names of one type's services in row order.
    Names names(bool tv) {
        Names list;
        for (const ListedService& service : ListServices(db).services)
            if (service.tv == tv) list.push_back(service.name);
        return list;
    }

    std::int32_t satellite = 0, transponder = 0;
};

}  // namespace zalvon::exchange::testing
