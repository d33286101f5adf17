#include "Engine/Render/Texture.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"

namespace engine {
namespace {

ImageData Checked(ImageData image) {
    if (image.Empty()) throw ArgumentException("A texture needs at least one pixel.");
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        throw ArgumentException("Texture pixels do not match its size.");
    return image;
}

// The file's pixels at the size its header gave when loaded; otherwise empty, with the reason.
ImageData DecodeAtSize(const std::string& file, int width, int height, std::string& reason) {
    try {
        ImageData decoded = LoadImageFile(file);
        if (decoded.width == width && decoded.height == height) return decoded;
        reason = file + " is " + std::to_string(decoded.width) + "x" + std::to_string(decoded.height) +
                 " now, not the " + std::to_string(width) + "x" + std::to_string(height) + " it was when loaded";
    } catch (const std::exception& error) {
        reason = error.what();
    }
    return {};
}

std::atomic<bool> gDecodeAhead{false};

}  // namespace

// One file's decode, shared by the texture and the decoder thread; whichever comes first does it.
struct Texture::AheadDecode {
    enum class State { Waiting, Running, Finished };

    AheadDecode(std::string path, int w, int h) : file(std::move(path)), width(w), height(h) {}

    // On the decoder thread: decodes unless the texture took the work or was dropped.
    void RunIfStillWanted(bool wanted) {
        {
            std::lock_guard lock(mutex);
            if (state != State::Waiting || !wanted) return;
            state = State::Running;
        }
        std::string why;
        ImageData decoded = DecodeAtSize(file, width, height, why);
        std::lock_guard lock(mutex);
        image = std::move(decoded);
        reason = std::move(why);
        state = State::Finished;
        finished.notify_all();
    }

    // On the main thread: what the decoder made, waiting for it if it is at work, or decoding
    // here if it has not started.
    ImageData Take(std::string& why) {
        std::unique_lock lock(mutex);
        if (state == State::Waiting) {
            state = State::Finished;  // the decoder will pass it by
            lock.unlock();
            return DecodeAtSize(file, width, height, why);
        }
        finished.wait(lock, [this] { return state == State::Finished; });
        why = std::move(reason);
        return std::move(image);
    }

    const std::string file;
    const int width;
    const int height;
    std::mutex mutex;
    std::condition_variable finished;
    State state = State::Waiting;
    ImageData image;
    std::string reason;
};

namespace {

// One background thread that decodes the files of textures in the order they were loaded.
class TextureDecoder {
public:
    void Add(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        if (!thread_.joinable()) thread_ = std::thread([this] { Work(); });
        queue_.push_back(std::move(work));
        wake_.notify_one();
    }

    void Finish() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

    ~TextureDecoder() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            queue_.clear();  // a texture still waiting decodes itself when drawn
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            auto job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            job();
            job = nullptr;  // drops the decode's last copy off the lock
            lock.lock();
            busy_ = false;
            if (queue_.empty()) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    bool busy_ = false;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

TextureDecoder& Decoder() {
    static TextureDecoder decoder;
    return decoder;
}

}  // namespace

Texture::Texture(ImageData image, SamplerSettings sampler) : image_(Checked(std::move(image))), sampler_(sampler) {
    width_ = image_.width;
    height_ = image_.height;
}

Texture::Texture(std::string file, ImageSize size, SamplerSettings sampler)
    : file_(std::move(file)), width_(size.width), height_(size.height), sampler_(sampler) {}

std::shared_ptr<Texture> Texture::FromFile(const std::string& path, SamplerSettings sampler, bool decodeAhead) {
    std::shared_ptr<Texture> texture(new Texture(path, ReadImageSize(path), sampler));
    if (decodeAhead && gDecodeAhead.load(std::memory_order_relaxed)) {
        texture->ahead_ = std::make_shared<AheadDecode>(path, texture->width_, texture->height_);
        // The job's copy alone means the texture is gone and nobody wants its pixels.
        Decoder().Add([decode = texture->ahead_] { decode->RunIfStillWanted(decode.use_count() > 1); });
    }
    return texture;
}

void Texture::DecodeAhead(bool on) { gDecodeAhead.store(on, std::memory_order_relaxed); }

void Texture::FinishDecodingAhead() { Decoder().Finish(); }

const ImageData& Texture::Pixels() const {
    if (file_.empty() || !image_.Empty()) return image_;
    std::string reason;
    ImageData decoded =
        ahead_ ? std::exchange(ahead_, nullptr)->Take(reason) : DecodeAtSize(file_, width_, height_, reason);
    if (reason.empty()) {
        image_ = std::move(decoded);
        imageFromFile_ = true;
        return image_;
    }
    Log::Warning("Texture: cannot decode '" + file_ + "' when first drawn (" + reason + "); it draws white.");
    image_ = ImageData(1, 1, {255, 255, 255, 255});
    return image_;
}

bool Texture::IsDecoded() const { return file_.empty() || !image_.Empty(); }

void Texture::ReleasePixels() const {
    if (!imageFromFile_) return;
    image_ = ImageData();
    imageFromFile_ = false;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(ImageData(1, 1, {255, 255, 255, 255}),
                                                        SamplerSettings{FilterMode::Point, WrapMode::Repeat});
    return white;
}

void Texture::SetPixels(ImageData image) {
    image = Checked(std::move(image));
    // What the file held is not wanted any more.
    file_.clear();
    ahead_ = nullptr;
    imageFromFile_ = false;
    image_ = std::move(image);
    width_ = image_.width;
    height_ = image_.height;
    MarkChanged();
}

void Texture::SetSampler(SamplerSettings sampler) {
    sampler_ = sampler;
    MarkChanged();
}

}  // namespace engine
