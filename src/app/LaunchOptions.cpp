/*
 * Turns the command line into checked options, then settles from them which renderer is used and
 * which folders the game reads and writes. The parse walks the arguments once and gives a value
 * that needs checking to a small parser, which returns a usable result or throws a LaunchError
 * worded for the user. The renderer and the folders are settled in later calls, since they also
 * depend on the environment and the disk.
 */
#include "app/LaunchOptions.h"

#include <fmt/core.h>

#include <charconv>
#include <cstdlib>

#include "engine/Files.h"
#include "services/GameConfiguration.h"

namespace qiv {
namespace {

namespace fs = std::filesystem;

// The whole text must be one number within the range. Text such as "1280px" stops before the end
// and gives nothing, as do an empty text and a number too large for an int.
std::optional<int> parsePixels(std::string_view text, int least) {
    constexpr int kMost = 8192;
    int pixels = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), pixels);
    if (error != std::errc() || end != text.end() || pixels < least || pixels > kMost) return std::nullopt;
    return pixels;
}

Size parseSize(std::string_view text) {
    // Cuts at the first "x", so "1280x720" gives 1280 and 720. In "640x480x2" the rest, "480x2",
    // is refused as a height. Without an "x" the height stays empty, which is refused too.
    const std::size_t cross = text.find('x');
    const auto width = parsePixels(text.substr(0, cross), 320);
    const auto height = cross == text.npos ? std::nullopt : parsePixels(text.substr(cross + 1), 240);
    if (!width || !height) {
        throw LaunchError(fmt::format("--size takes WIDTHxHEIGHT from 320x240 to 8192x8192, not \"{}\"", text));
    }
    return {static_cast<float>(*width), static_cast<float>(*height)};
}

// Only the beginning is checked, in lower case, and the address is returned unchanged.
std::string parseUrl(const std::string& text) {
    if (text.starts_with("http://") || text.starts_with("https://")) return text;
    throw LaunchError(fmt::format("--server takes an address that begins with http:// or https://, not \"{}\"", text));
}

// `source` is the option or the environment variable that the text came from, so that the message
// names the place to correct.
RendererForcing parseRenderer(std::string_view source, std::string_view text) {
    if (const auto forcing = parseRendererForcing(text)) return *forcing;
    throw LaunchError(fmt::format("{} takes auto, software or accelerated, not \"{}\"", source, text));
}

float parseSeconds(std::string_view source, std::string_view text) {
    constexpr float kLongest = 3600;
    float seconds = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seconds);
    // The range is tested in the positive and then negated, because from_chars also reads "nan": a
    // comparison with it is false, so it is refused here. Zero is refused, 3600 is accepted.
    if (error != std::errc() || end != text.end() || !(seconds > 0 && seconds <= kLongest)) {
        throw LaunchError(fmt::format("{} takes seconds from 0 to {}, not \"{}\"", source, kLongest, text));
    }
    return seconds;
}

/// The XDG convention ignores a variable that holds no absolute path.
fs::path defaultUserDir() {
    // An unset variable becomes an empty path, which is not absolute, so it is passed over just
    // like a relative one.
    const auto folderIn = [](const char* variable) {
        const char* value = std::getenv(variable);
        return fs::path(value ? value : "");
    };
    // With XDG_DATA_HOME=/data the folder is /data/qiv. With it unset or relative and
    // HOME=/home/me it is /home/me/.local/share/qiv.
    if (const fs::path data = folderIn("XDG_DATA_HOME"); data.is_absolute()) return data / "qiv";
    if (const fs::path home = folderIn("HOME"); home.is_absolute()) return home / ".local/share/qiv";
    throw LaunchError("there is no home folder to keep the settings in; name a folder with --user-dir");
}

}  // namespace

const std::string_view LaunchOptions::kHelp =
    R"(  --server URL    the web server that lists the game servers, in place of the configured one
  --account NAME  the account to play (default: the one last typed in, or else your user name)
  --user-dir DIR  where settings and downloads are kept (default: $XDG_DATA_HOME/qiv)
  --content DIR   the game's tables, texts and pictures (default: "content" beside the program)
  --size WxH      the size of the screen in pixels (default: 1280x720)
  --renderer WHAT auto, software or accelerated (default: $QIV_RENDERER, or else auto): auto draws with SDL's
                  software renderer where OpenGL would rasterise on the processor, and with the graphics card elsewhere
  --until-drawn   prints "drawn" and ends as soon as the login screen is shown, to time the launch
  --stand SECONDS leaves the login screen standing for that long, enters the world, leaves the town standing as long
                  and ends, printing "login" and "town" as each begins, to measure what standing still costs
  --help          prints this text

QIV_DEBUG_LOG=1 in the environment adds the lines for the game's developers to the log.
)";

LaunchOptions LaunchOptions::parse(std::span<const std::string> arguments) {
    LaunchOptions options;
    // The header has no increment: reading the name moves `next` on by one, and `value` moves it
    // once more for an option that takes a value. An option given twice keeps its last value.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& name = *next++;
        const auto value = [&]() -> const std::string& {
            // An empty value is refused because an empty field stands for the default, so it would
            // pass unnoticed.
            if (next == arguments.end() || next->empty()) throw LaunchError(fmt::format("{} needs a value", name));
            return *next++;
        };
        if (name == "--server") {
            options.server = parseUrl(value());
        } else if (name == "--account") {
            options.account = value();
        } else if (name == "--user-dir") {
            options.userDir = value();
        } else if (name == "--content") {
            options.content = value();
        } else if (name == "--size") {
            options.size = parseSize(value());
        } else if (name == "--renderer") {
            options.renderer = parseRenderer(name, value());
        } else if (name == "--stand") {
            options.standSeconds = parseSeconds(name, value());
        } else if (name == "--until-drawn") {
            options.untilDrawn = true;
        } else if (name == "--help") {
            // Does not end the parse, so a wrong option after --help still throws.
            options.help = true;
        } else {
            throw LaunchError(fmt::format("unknown option \"{}\"; --help lists the options", name));
        }
    }
    return options;
}

RendererForcing LaunchOptions::rendererForcing(const char* variable) const {
    // The option is looked at first, so a bad value in the environment does no harm when
    // --renderer is given. An unset or empty variable forces nothing.
    if (renderer) return *renderer;
    if (!variable || !*variable) return RendererForcing::None;
    return parseRenderer(kRendererVariable, variable);
}

void LaunchOptions::useFolders() const {
    std::error_code error;
    // A relative path is made absolute now, so a later change of the working directory does not
    // move it.
    const fs::path contentDir = content.empty() ? programFolder() / "content" : fs::absolute(content);
    // One file stands for the whole content. With the error code the test gives false instead of
    // throwing its own exception, so an unreadable folder also ends in the LaunchError.
    if (!fs::exists(contentDir / GameConfiguration::kFile, error)) {
        throw LaunchError(
            fmt::format("the game's content is not in {}; name its folder with --content", contentDir.string()));
    }
    const fs::path writable = userDir.empty() ? defaultUserDir() : fs::absolute(userDir);
    // A folder that exists already is no error, and success clears the code left by the test
    // above.
    fs::create_directories(writable, error);
    if (error) throw LaunchError(fmt::format("cannot make the folder {}: {}", writable.string(), error.message()));

    // Reached only when both folders have passed, so a throw leaves `files()` as it was.
    files().setSearchPaths({contentDir});
    files().setWritablePath(writable);
}

}  // namespace qiv
