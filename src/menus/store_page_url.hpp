#pragma once
#include <string>
#include <string_view>

namespace mg {

// The app store's details page of an application: the store's address, the path
// "/store/apps/details" and the application's identifier as "id".
std::string storePageUrl(std::string_view storeAddress, std::string_view applicationId);

}  // namespace mg
