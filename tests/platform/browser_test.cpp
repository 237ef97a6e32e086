// Which links the game hands to a browser: http and https addresses, nothing else.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/Browser.h"

namespace {

// Runs a table of addresses through the check and through a browser that only logs. Each case
// names an address and whether it may open; the plain check, the result of Open and the log must
// all agree, so a refused address leaves no entry. The case name doubles as the test name, so it
// may hold only letters, digits and underscores.
struct AddressCase {
  const char* name;
  std::string address;
  bool opens;
};

// ctest lists the case by its name.
void PrintTo(const AddressCase& c, std::ostream* os) {
  *os << c.name;
}

// Empty on purpose: it only ties the parameter type to the test.
class WebAddressTest : public testing::TestWithParam<AddressCase> {};

TEST_P(WebAddressTest, OnlyWebAddressesOpen) {
  const AddressCase& c = GetParam();
  EXPECT_EQ(engine::IsWebAddress(c.address), c.opens) << c.address;
  engine::LoggingBrowser browser;
  EXPECT_EQ(browser.Open(c.address), c.opens);
  // A fresh browser for each case, so the log holds one entry or none.
  EXPECT_EQ(browser.opened().size(), c.opens ? 1u : 0u);
}

// The scheme must be lower-case http or https and a host must follow. Spaces, control characters
// and non-ASCII bytes are refused, but quotes and semicolons pass, since they are legal in an
// address. The "nul" case gives its length, 22, so that the zero byte and the x after it stay in
// the string. The "tooLong" case is over the limit by its 20-character prefix.
INSTANTIATE_TEST_SUITE_P(
    Links, WebAddressTest,
    testing::Values(AddressCase{"https", "https://example.org/privacy.html", true},
                    AddressCase{"http", "http://example.org", true},
                    AddressCase{"queryAndFragment", "https://example.org:8443/a?b=c&d=e#f", true},
                    AddressCase{"file", "file:///etc/passwd", false},
                    AddressCase{"script", "javascript:alert(1)", false},
                    AddressCase{"otherScheme", "ftp://example.org/", false},
                    AddressCase{"upperCaseScheme", "HTTPS://example.org/", false},
                    AddressCase{"noHost", "https:///etc/passwd", false},
                    AddressCase{"schemeOnly", "http://", false},
                    AddressCase{"optionLike", "--help", false},
                    AddressCase{"bare", "example.org", false}, AddressCase{"empty", "", false},
                    AddressCase{"space", "https://example.org/a b", false},
                    AddressCase{"newline", "https://example.org/\nrm -rf ~", false},
                    AddressCase{"shellCharacters", "https://example.org/';reboot;'", true},
                    AddressCase{"nul", std::string("https://example.org/\0x", 22), false},
                    AddressCase{"nonAscii", "https://example.org/caf\xc3\xa9", false},
                    AddressCase{
                        "tooLong",
                        "https://example.org/" + std::string(engine::kMaxWebAddressLength, 'a'),
                        false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
