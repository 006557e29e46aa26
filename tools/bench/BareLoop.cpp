/*
 * Times a single indexed draw call that blends a DrawList's quads from one texture, as a baseline
 * for the game's own frame time. The constructor opens a hidden window and leaves the program,
 * texture, blend state and index list ready in its context; draw() relies on all of them and sets
 * only what depends on the list. Each entry point ends by making the game's context current again.
 */
#include "bench/BareLoop.h"

#include "bench/Timing.h"

#include <GLES2/gl2.h>

#include <numeric>

using namespace engine;

namespace bench {
namespace {

constexpr int kTextureSide = 2048;
// Indices are 16 bits wide and a quad has four vertices, so 65536 / 4 = 16384 quads can be
// addressed. A list passed to draw() must not be longer.
constexpr int kMostQuads = 65536 / 4;

// Maps 0 to view onto -1 to 1: with a view 1280 wide, x = 640 gives 640 / 1280 * 2 - 1 = 0, the
// centre.
constexpr const char* kVertexSource = R"(
attribute vec2 position, uv;
attribute vec4 color;
uniform vec2 view;
varying vec2 at;
varying vec4 tint;
void main() { gl_Position = vec4(position / view * 2.0 - 1.0, 0.0, 1.0); at = uv; tint = color; })";

constexpr const char* kFragmentSource = R"(
precision highp float;
uniform sampler2D picture;
varying vec2 at;
varying vec4 tint;
void main() { gl_FragColor = texture2D(picture, at) * tint; })";

GLuint useProgram() {
    const GLuint program = glCreateProgram();
    const auto attach = [program](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    };
    attach(GL_VERTEX_SHADER, kVertexSource);
    attach(GL_FRAGMENT_SHADER, kFragmentSource);
    // Locations take effect at linking, so they are bound before it. The numbers 0, 1 and 2 are
    // the ones draw() passes to glVertexAttribPointer.
    for (GLuint index = 0; const char* name : {"position", "uv", "color"}) {
        glBindAttribLocation(program, index, name);
        glEnableVertexAttribArray(index++);
    }
    glLinkProgram(program);
    glUseProgram(program);
    return program;
}

void fillTexture() {
    std::vector<std::uint8_t> pixels(kTextureSide * kTextureSide * 4);
    std::iota(pixels.begin(), pixels.end(), std::uint8_t{0});
    // The default minifying filter needs mipmaps, and without them this texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

} // namespace

BareLoop::BareLoop(PixelSize size) {
    // The game's window and context were already stored by the member initialisers, before this
    // window makes its own context current.
    m_window.emplace("", size, SDL_WINDOW_HIDDEN, GlAttributes{});
    m_context = SDL_GL_GetCurrentContext();
    m_view = glGetUniformLocation(useProgram(), "view");
    fillTexture();
    glViewport(0, 0, size.width, size.height);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Two triangles share each quad's four vertices: i from 6 to 11 gives 4, 5, 6, 4, 6, 7.
    for (int i = 0; i < kMostQuads * 6; ++i)
        m_indices.push_back(static_cast<std::uint16_t>(i / 6 * 4 + std::array{0, 1, 2, 0, 2, 3}[i % 6]));
    leave();
}

BareLoop::~BareLoop() {
    m_window.reset();
    leave();
}

// Needs at least one quad, as the attribute pointers start from the first. The context switches
// stay outside the timed part.
double BareLoop::draw(const DrawList& list) {
    SDL_GL_MakeCurrent(m_window->handle(), m_context);
    const double seconds = secondsFor([&] {
        const Vertex& first = list.quads().front().front();
        glClear(GL_COLOR_BUFFER_BIT);
        glUniform2f(m_view, list.view().width, list.view().height);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(list.quads().size() * 6), GL_UNSIGNED_SHORT,
                       m_indices.data());
        // Blocks until the drawing is complete; otherwise the time would cover little more than
        // handing over the commands.
        glFinish();
    });
    // The error belongs to the current context, so it is read before leaving, and thrown only
    // after the game's context is back.
    const bool failed = glGetError() != GL_NO_ERROR;
    leave();
    if (failed)
        throw std::runtime_error("The bare loop drew nothing.");
    return seconds;
}

} // namespace bench
