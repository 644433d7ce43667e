/*
 * Joins both parts around a fixed path as given, without escaping either.
 */
#include "menus/store_page_url.hpp"

namespace mg {

std::string storePageUrl(std::string_view storeAddress, std::string_view applicationId) {
    return std::string(storeAddress) + "/store/apps/details?id=" + std::string(applicationId);
}

}  // namespace mg
