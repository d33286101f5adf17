// Opening an address: only web addresses reach the opener. A file, a script, another program
// or a text that reads as an option is refused with a warning.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

namespace {

// Puts a recording opener in place of the real one, so a test reads back which addresses got
// through. The opener and the mail permission are static settings of Application and outlive a
// single test.
class OpenUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    // The opener set above captures this fixture, so it has to go before the fixture does. Mail is
    // switched off again so that the refusal of mailto in another test holds in whatever order the
    // tests run.
    void TearDown() override {
        engine::Application::SetUrlOpener(nullptr);
        engine::Application::SetMailtoAllowed(false);
    }
    std::vector<std::string> opened;
    engine::LogCapture log;
};

TEST_F(OpenUrlTest, WebAddressesAreOpened) {
    // The upper-case scheme is accepted too, and the address arrives exactly as given, not
    // lower-cased.
    for (const char* url : {"https://example.com/grell", "http://example.com", "HTTPS://Example.com/a?b=c"})
        engine::Application::OpenURL(url);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/grell", "http://example.com",
                                                "HTTPS://Example.com/a?b=c"}));
}

TEST_F(OpenUrlTest, EveryOtherAddressIsRefusedWithAWarning) {
    const std::vector<std::string> refused = {"file:///etc/passwd",
                                              "javascript:alert(1)",
                                              "/usr/bin/id",
                                              "smb://host/share",
                                              "ssh://host",
                                              "--help",
                                              "-https://example.com",
                                              "mailto:someone@example.com",
                                              "https://",
                                              "http:///etc/passwd",
                                              "https://example.com/a b",
                                              "https://example.com/\n--new-window",
                                              "",
                                              "data:text/html,x"};
    for (const std::string& url : refused) {
        engine::Application::OpenURL(url);
        // The warning quotes the address unchanged, line break included; for the empty text
        // nothing stands between "address " and the colon.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Refusing to open the address " + url +
                                                                ": only http:// and https:// addresses are opened."))
            << url;
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(OpenUrlTest, MailAddressesOpenOnlyWhenAllowed) {
    engine::Application::SetMailtoAllowed(true);
    engine::Application::OpenURL("mailto:someone@example.com");
    EXPECT_EQ(opened, (std::vector<std::string>{"mailto:someone@example.com"}));
}

}  // namespace
