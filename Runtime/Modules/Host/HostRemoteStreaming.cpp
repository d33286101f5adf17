/*
 * Loads audio clips from the streaming-assets folder and keeps them by path.
 * ResolveStreamingAudioClip either answers from audioClipDictionary or adds an entry and starts
 * LoadAudioClip as a routine. That routine checks the path, waits for the file request, tests the
 * first bytes against the extension and decodes them. An entry without a clip means a load is
 * running, and this one mark drives the refusal of repeated requests, the retry after a failure
 * and the clean-up in the destructor.
 */
#include "Runtime/Modules/Host/HostRemoteStreaming.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "Engine/Audio/AudioClipLoader.h"
#include "Engine/Core/Application.h"
#include "Engine/Net/WebRequest.h"
#include "Runtime/Modules/Core/EventAggregator/SharedEvents/LoggerSharedEvent.h"

namespace dorvane::VantorGames::HostModules {
namespace {

using CoreModules::LoggerSharedEvent;

// The size is tested before memcmp, so short data gives false instead of a read past the end:
// "WAVE" at 8 needs at least 12 bytes.
bool StartsWith(const std::vector<std::byte>& data, const char* prefix, std::size_t at = 0) {
    const std::size_t length = std::strlen(prefix);
    return data.size() >= at + length && std::memcmp(data.data() + at, prefix, length) == 0;
}

// Whether the bytes can be of the format the extension names; an unknown format is not checked.
bool Matches(HostRemoteStreaming::AudioType type, const std::vector<std::byte>& data) {
    switch (type) {
    case HostRemoteStreaming::AudioType::WAV: return StartsWith(data, "RIFF") && StartsWith(data, "WAVE", 8);
    case HostRemoteStreaming::AudioType::OGGVORBIS: return StartsWith(data, "OggS");
    // An MP3 begins either with an ID3 tag or directly with a frame, whose first 11 bits are all
    // set: FF FB passes because FB & E0 is E0, while FF 1F fails.
    case HostRemoteStreaming::AudioType::MPEG:
        return StartsWith(data, "ID3") ||
               (data.size() >= 2 && data[0] == std::byte{0xFF} && (std::to_integer<int>(data[1]) & 0xE0) == 0xE0);
    case HostRemoteStreaming::AudioType::UNKNOWN: return true;
    }
    return true;
}

// The file `relativePath` names inside `folder`, or empty when it would lie outside: an absolute
// path, a ".." that climbs out, or a link that resolves elsewhere.
std::filesystem::path InsideFolder(const std::filesystem::path& folder, std::string_view relativePath) {
    const std::filesystem::path relative(relativePath);
    // Joining root with an absolute path would discard root, so such names must go before the join
    // below.
    if (relative.empty() || relative.has_root_path() || relative.has_root_name()) return {};
    // Normalising first keeps harmless steps: "a/../b.ogg" becomes "b.ogg" and passes, while
    // "a/../../b.ogg" becomes "../b.ogg" and is refused.
    for (const auto& part : relative.lexically_normal())
        if (part == "..") return {};
    std::error_code error;
    // Both paths are resolved through their links, so that the comparison below is between real
    // locations. The folder itself may be reached through a link, hence root is resolved too.
    const std::filesystem::path root = std::filesystem::weakly_canonical(folder, error);
    if (error) return {};
    std::filesystem::path resolved = std::filesystem::weakly_canonical(root / relative, error);
    if (error) return {};
    // With root /s, a link to /x/b.ogg gives "../x/b.ogg" and is refused; /s/a.ogg gives "a.ogg".
    // A result of "." is the folder itself, not a file in it.
    const std::filesystem::path inside = resolved.lexically_relative(root);
    if (inside.empty() || *inside.begin() == ".." || inside == ".") return {};
    return resolved;
}

// The words for the failure log; results not named here read as a connection error, as a refused
// path does in LoadAudioClip.
const char* FailureText(engine::WebRequestResult result) {
    switch (result) {
    case engine::WebRequestResult::ProtocolError: return "protocol error";
    case engine::WebRequestResult::DataProcessingError: return "data processing error";
    default: return "connection error";
    }
}

}  // namespace

HostRemoteStreaming::HostRemoteStreaming(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator,
                                         std::shared_ptr<CoreInterfaces::IEventDispatcher> dispatcher)
    : eventAggregator(std::move(aggregator)), eventDispatcher(std::move(dispatcher)) {}

// A running load uses this object's members when it resumes, so it must be stopped before they go.
// Entries that hold a clip have nothing left to wait for.
HostRemoteStreaming::~HostRemoteStreaming() {
    for (auto& [path, entry] : audioClipDictionary)
        if (!entry->audioClip) eventDispatcher->StopRoutine(entry->routine);
}

void HostRemoteStreaming::Message(const std::string& text) {
    eventAggregator->Publish(LoggerSharedEvent::CreateMessage(this, text));
}
void HostRemoteStreaming::Error(const std::string& text) {
    eventAggregator->Publish(LoggerSharedEvent::CreateError(this, text));
}

HostRemoteStreaming::AudioType HostRemoteStreaming::AudioTypeOf(std::string_view filePath) {
    const std::size_t dot = filePath.rfind('.');
    const std::size_t slash = filePath.find_last_of("/\\");
    // A dot before the last separator belongs to a folder name: "v1.2/clip" has no extension and
    // gives UNKNOWN.
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return AudioType::UNKNOWN;
    std::string extension(filePath.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".ogg") return AudioType::OGGVORBIS;
    if (extension == ".wav") return AudioType::WAV;
    if (extension == ".mp3") return AudioType::MPEG;
    return AudioType::UNKNOWN;
}

// A non-null result may still be loading, with a null audioClip. The map shares ownership of the
// entry, and a failed load erases it, so the pointer should not be kept across routine steps.
const HostRemoteStreaming::StreamingAudioClip* HostRemoteStreaming::Find(std::string_view filePath) const {
    const auto found = audioClipDictionary.find(filePath);
    return found == audioClipDictionary.end() ? nullptr : found->second.get();
}

void HostRemoteStreaming::ResolveStreamingAudioClip(std::string_view filePath,
                                                    std::function<void(CoreInterfaces::AudioClipRef)> onSuccess,
                                                    std::function<void()> onError) {
    const std::string path(filePath);
    // A buffered clip is handed over before this call returns. A request made during the load gets
    // neither callback, only the logged error.
    if (const auto found = audioClipDictionary.find(path); found != audioClipDictionary.end()) {
        if (found->second->audioClip) {
            Message("Return existing AudioClip " + path + " from buffer.");
            if (onSuccess) onSuccess(found->second->audioClip);
        } else {
            Error("AudioClip " + path + " is in progress of loading.");
        }
        return;
    }
    Message("Start resolving AudioClip " + path + ".");
    auto entry = std::make_shared<StreamingAudioClip>();
    entry->filePath = path;
    // The entry is stored before the routine starts, so that a failing load finds it to erase and
    // a repeated request sees the load in progress.
    audioClipDictionary.emplace(path, entry);
    entry->routine = eventDispatcher->StartRoutine(LoadAudioClip(entry, std::move(onSuccess), std::move(onError)));
}

// Parameters are taken by value because the coroutine outlives the call that started it; a view or
// reference to the caller's data could dangle after the wait.
engine::Routine HostRemoteStreaming::LoadAudioClip(std::shared_ptr<StreamingAudioClip> entry,
                                                   std::function<void(CoreInterfaces::AudioClipRef)> onSuccess,
                                                   std::function<void()> onError) {
    const std::string path = entry->filePath;
    Message("Loading AudioClip " + path + ".");
    const std::filesystem::path fullPath = InsideFolder(engine::Application::StreamingAssetsPath(), path);
    if (fullPath.empty()) {
        // Refused without a read: a name from outside must not reach files beyond the folder.
        Error("AudioClip " + path + " returned connection error.");
        // Only this load's own entry is erased, never another one stored under the same path. It
        // goes before onError, so that a handler asking for the path again starts a new load.
        if (const auto found = audioClipDictionary.find(path);
            found != audioClipDictionary.end() && found->second == entry)
            audioClipDictionary.erase(found);
        if (onError) onError();
        co_return;
    }
    const AudioType type = AudioTypeOf(path);
    std::shared_ptr<engine::WebRequest> request = engine::WebRequest::GetFile(fullPath.string(), requestLimits);
    request->Send();
    // A named wait, not a temporary in the co_await: GCC 12 destroys such temporaries twice.
    engine::WebRequest* pending = request.get();
    // The captured raw pointer stays valid during the wait because request, held in the coroutine
    // frame, owns the object until the reset below.
    engine::WaitUntil downloaded([pending] { return pending->IsDone(); });
    co_await std::move(downloaded);

    CoreInterfaces::AudioClipRef clip;
    if (request->Result() == engine::WebRequestResult::Success) {
        // The decoder sees only data that passed the signature test. A .wav file starting with
        // "OggS" leaves clip null and is marked as a data processing error, though the read itself
        // succeeded.
        if (Matches(type, request->Data())) clip = engine::LoadAudioClipFromMemory(path, request->Data());
        if (!clip) request->MarkDataProcessingError("the file is not a sound of its format");
    }
    // Copied out before the request is released, since the failure message below still needs it.
    const engine::WebRequestResult result = request->Result();
    request.reset();  // disposed whatever the outcome

    if (clip) {
        Message("AudioClip " + path + " loaded successfully.");
        // Stored before the callback, so that a request for the same path made inside onSuccess is
        // answered from the buffer.
        entry->audioClip = clip;
        if (onSuccess) onSuccess(clip);
        co_return;
    }
    Error("AudioClip " + path + " returned " + FailureText(result) + ".");
    // Dropped, so that a later request can try again instead of being refused for ever.
    if (const auto found = audioClipDictionary.find(path); found != audioClipDictionary.end() && found->second == entry)
        audioClipDictionary.erase(found);
    if (onError) onError();
}

}  // namespace dorvane::VantorGames::HostModules
