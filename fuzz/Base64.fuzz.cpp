// Base64 decoding of outside text (saved prefs values). Invalid text is a FormatException;
// valid text re-encodes to something that decodes to the same bytes. The input's bytes are
// also encoded and must decode back unchanged.
#include <exception>
#include <string>

#include "Engine/Core/Exceptions.h"
#include "Runtime/Modules/Common/SerializationTools.h"
#include "fuzz/FuzzEnvironment.h"

using dorvane::VantorGames::CommonModules::SerializationTools;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = grell::fuzz::TextOf(data, size);
    try {
        try {
            const std::string decoded = SerializationTools::DecodeBase64(text);
            if (!decoded.empty() &&
                SerializationTools::DecodeBase64(SerializationTools::EncodeBase64(decoded)) != decoded)
                grell::fuzz::UnexpectedException("base64", "decoded bytes do not survive a re-encoding");
        } catch (const engine::FormatException&) {}
        if (!text.empty() && SerializationTools::DecodeBase64(SerializationTools::EncodeBase64(text)) != text)
            grell::fuzz::UnexpectedException("base64", "the input's bytes do not survive encoding");
    } catch (const std::exception& error) {
        grell::fuzz::UnexpectedException("base64", error.what());
    }
    return 0;
}
