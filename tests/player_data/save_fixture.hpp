#pragma once
#include <string>

namespace mg {

// The pass phrase that the shipped settings give, so that the tests read and write the
// save exactly as the game stores it.
std::string shippedPassPhrase();

// The XML text of a default record, byte for byte as it is stored.
extern const std::string DefaultRecordXml;

}  // namespace mg
