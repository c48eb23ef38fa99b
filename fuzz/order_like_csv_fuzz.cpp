// Feeds arbitrary text to `rirtool reorder --like` as its CSV reference, then orders a small
// document like whatever it accepted. It must end without a crash, a leak or a sanitizer
// report, and the order keeps every service: the same services before and after.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "exchange/order_like.h"
#include "exchange/service_listing.h"
#include "small_document.h"

namespace {

using namespace zalvon;

std::vector<std::int32_t> ServiceCodes(channeldb::TDM_7xx& db) {
    std::vector<std::int32_t> codes;
    for (const exchange::ListedService& service : exchange::ListServices(db).services)
        codes.push_back(service.code);
    std::sort(codes.begin(), codes.end());
    return codes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    channeldb::MarkedText why;
    const auto reference =
        exchange::ReferenceFromCsv({reinterpret_cast<const char*>(data), size}, why);
    if (!reference) return 0;
    editor::Document& document = fuzz::SmallDocument();
    const std::vector<std::int32_t> before = ServiceCodes(document.db());
    // With or without the favourite groups, as the input's length falls: one order a run.
    const bool favourites = size % 2 == 1;
    document.orderLike(
        exchange::PlanOrderLike(exchange::ListServices(document.db()), *reference, favourites));
    if (ServiceCodes(document.db()) != before) std::abort();
    return 0;
}
