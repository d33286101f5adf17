// A localization table: the game's term table (Packages/Localization) and the SDK's
// Localization asset read from the same text. Each refuses a bad file with its own error.
#include <exception>
#include <string>

#include "Engine/Core/Exceptions.h"
#include "Packages/Localization/TermTable.h"
#include "fuzz/FuzzEnvironment.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = grell::fuzz::TextOf(data, size);
    try {
        try {
            const localization::TermTable table = localization::TermTable::Parse(text, "Localization/Terms.json");
            for (const std::string& term : table.Terms())
                for (const std::string& language : table.Languages()) table.Find(term, language);
        } catch (const engine::FormatException& error) {
            if (std::string(error.what()).find("Terms.json") == std::string::npos)
                grell::fuzz::UnexpectedException("term table",
                                                 (std::string("error without the file: ") + error.what()).c_str());
        }
        grell::fuzz::ReadDataAsset("localization", text, "VantorSDK/Localization.json");
    } catch (const std::exception& error) {
        grell::fuzz::UnexpectedException("localization", error.what());
    }
    return 0;
}
