#pragma once

// What a host fills in. The engine and the game reach the outside world through these alone.
// Paths are relative to the resource root.

#include "engine/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DrawList;

struct PixelSize {
    int width = 0;
    int height = 0;
};

/// RGBA pixels with premultiplied alpha, top row first.
struct Bitmap {
    PixelSize size;
    std::vector<std::uint8_t> pixels;
};

/// Bits per channel that the application asks of the GL context.
struct GlAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 0, stencil = 0;
};

/// Shows draw lists. Textures live on numbered pages, which the engine lays out.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Opens the view and returns its size, whose proportions never change afterwards.
    virtual Size openView(const std::string& name, const GlAttributes& attributes) = 0;
    /// How many pixels wide the view is right now.
    virtual int pixelWidth() const = 0;

    /// Pages count from 0 and are created in any order. What has not been uploaded is never sampled.
    virtual void createPage(int page, PixelSize size) = 0;
    /// Gives the page's memory back. It is created again before it is next drawn.
    virtual void destroyPage(int page) = 0;
    /// `left` and `top` count from the page's top left, where texture coordinates are (0, 0).
    virtual void upload(int page, int left, int top, const Bitmap& bitmap) = 0;

    virtual void draw(const DrawList& list) = 0;
    /// Draws the list into a PNG file and returns the file's full path, or nothing on failure.
    virtual std::optional<std::string> capture(const DrawList& list, const std::string& file) = 0;
};

/// Reads pictures. Both operations answer nothing for a missing or unreadable file.
class Pictures {
public:
    virtual ~Pictures() = default;

    /// Cheap: a game that is never drawn never decodes a picture.
    virtual std::optional<PixelSize> measure(const std::string& path) = 0;
    virtual std::optional<Bitmap> decode(const std::string& path) = 0;
};

/// Distances from the baseline, both positive, as fractions of the font size.
struct FontMetrics {
    float ascent = 0;
    float descent = 0;
};

/// A glyph in white, and where its top left corner lies from the pen (right and up).
struct GlyphImage {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

/// Reads fonts.
class Glyphs {
public:
    virtual ~Glyphs() = default;

    /// Nothing for a missing font, about which the engine then asks no more.
    virtual std::optional<FontMetrics> metrics(const std::string& font) = 0;
    /// As a fraction of the font size.
    virtual float advance(const std::string& font, char32_t character) = 0;
    /// The filled glyph, grown by `outline` pixels on every side.
    virtual GlyphImage rasterise(const std::string& font, char32_t character, float size, float outline) = 0;
};

/// Plays one looping tune and any number of effects. Missing files go to `reportMissing`.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void playMusic(const std::string& path) = 0;
    virtual void stopMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    /// From 0 to 1.
    virtual void setMusicVolume(float volume) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;

    virtual void preloadEffect(const std::string& path) = 0;
    virtual void playEffect(const std::string& path) = 0;
    virtual void stopEffects() = 0;
    virtual void pauseEffects() = 0;
    virtual void resumeEffects() = 0;
};

/// The key-value store. Reads see earlier writes at once; a flush commits them all together.
class Store {
public:
    virtual ~Store() = default;

    /// A missing or unreadable entry reads as `fallback`.
    virtual int getInt(const std::string& key, int fallback = 0) const = 0;
    virtual float getFloat(const std::string& key, float fallback = 0) const = 0;
    bool getBool(const std::string& key) const { return getInt(key) != 0; }

    virtual void setInt(const std::string& key, int value) = 0;
    virtual void setFloat(const std::string& key, float value) = 0;
    void setBool(const std::string& key, bool value) { setInt(key, value ? 1 : 0); }

    virtual void flush() = 0;
};

class Clock {
public:
    virtual ~Clock() = default;

    virtual std::int64_t unixSeconds() const = 0;
};

/// A method of the platform activity, by its Java name and signature.
struct ActivityMethod {
    const char* name;
    const char* signature;
};

/// The platform activity that hosts the game.
class Activity {
public:
    virtual ~Activity() = default;

    /// Calls a method without a result; false when the activity or the method can't be reached.
    virtual bool call(ActivityMethod method, const std::optional<std::string>& argument = {}) = 0;
    virtual std::optional<int> callForInt(ActivityMethod method) = 0;
    virtual void vibrate(float seconds) = 0;
};

class Log {
public:
    virtual ~Log() = default;

    virtual void write(std::string_view line) = 0;
    /// Called once for each asset that could not be read.
    virtual void missing(const std::string& path) { write("Missing or unreadable asset: " + path); }
};

/// All of these outlive the engine that they are given to.
struct Host {
    Renderer& renderer;
    Pictures& pictures;
    Glyphs& glyphs;
    Audio& audio;
    Store& store;
    Clock& clock;
    Activity& activity;
    Log& log;
    std::uint32_t randomSeed;
};

} // namespace engine
