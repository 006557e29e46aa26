/*
 * Turns draw lists into OpenGL ES 2 calls, with textures as numbered pages and one vertex and one
 * index buffer that stay bound. `paint` uploads all quads of a list at once, then goes through its
 * batches in order, setting the program, clip and page for each. Attribute locations are the same
 * in all programs, so a change of shader needs only a new projection. Colours have premultiplied
 * alpha throughout. `snapshot` sends the same painting into a temporary texture and reads it back,
 * and `capture` writes that to a file.
 */
#include "common/GlPainter.h"

#include "common/PngPictures.h"
#include "engine/Services.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace engine;

namespace platform {
namespace {

// A shader under the resource root has the same attributes and uniforms as these.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec4 u_projection;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
})";

// ES 2 doesn't oblige a driver to offer highp in fragment shaders, hence the choice of precision.
constexpr const char* kFragmentSource = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_page;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_page, v_uv) * v_color;
})";

enum Attribute : GLuint { kPosition, kUv, kColor };

/// As many as 16-bit indices reach.
constexpr std::size_t kQuadsPerCall = 65536 / 4;

/// 0 when the sources don't compile.
GLuint linkProgram(const char* vertexSource, const char* fragmentSource) {
    // Compile errors aren't queried one by one, since a program with an uncompiled shader fails to
    // link.
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // An attached shader is only marked here, and goes when its program is deleted.
        glDeleteShader(shader);
    }
    // Locations take effect at the next link, so they must be bound before it.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kUv, "a_uv");
    glBindAttribLocation(program, kColor, "a_color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked)
        return program;
    glDeleteProgram(program);
    return 0;
}

/// Leaves the one vertex buffer and the one index buffer bound for good.
void createBuffers() {
    // Each quad is two triangles over four corners: quad 1 gives 4, 5, 6 and 4, 6, 7. The last
    // quad, 16383, ends at index 65535, the largest that a GLushort holds.
    std::vector<GLushort> indices;
    indices.reserve(kQuadsPerCall * 6);
    for (std::size_t quad = 0; quad < kQuadsPerCall; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    for (const GLuint attribute : {kPosition, kUv, kColor})
        glEnableVertexAttribArray(attribute);
}

// The storage starts with undefined contents. ES 2 samples a texture whose sides aren't powers of
// two only when it clamps at the edges and uses no mipmaps, as set here.
GLuint createTexture(PixelSize size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    return texture;
}

// Limits drawing to the part of the viewport that shows `clip`. The edges are rounded, not the
// width, so clips that share an edge in the view share it in pixels too. In a view 100 wide from
// 0, shown 200 pixels wide, a clip from 25 to 75 covers pixels 50 to 150. Clamping leaves a clip
// outside the view empty, and the lower bound of 0 is there because `glScissor` rejects negative
// sizes.
void clipTo(Rect clip, Rect view, Viewport viewport) {
    const auto toPixels = [](float fraction, int extent) {
        return static_cast<int>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(extent)));
    };
    const int left = toPixels((clip.x - view.x) / view.width, viewport.width);
    const int right = toPixels((clip.right() - view.x) / view.width, viewport.width);
    const int bottom = toPixels((clip.y - view.y) / view.height, viewport.height);
    const int top = toPixels((clip.top() - view.y) / view.height, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x + left, viewport.y + bottom, std::max(right - left, 0), std::max(top - bottom, 0));
}

// Swaps rows from the outside in. Of five rows, 0 changes with 4 and 1 with 3, and the middle one
// stays.
void turnUpsideDown(Bitmap& bitmap) {
    const int stride = bitmap.size.width * 4;
    for (int row = 0; row < bitmap.size.height / 2; ++row) {
        const auto upper = bitmap.pixels.begin() + row * stride;
        std::swap_ranges(upper, upper + stride, bitmap.pixels.end() - (row + 1) * stride);
    }
}

} // namespace

// Needs a current context. A standard program that doesn't link is fatal, because it is also what
// stands in for every custom shader that fails.
GlPainter::GlPainter(Assets assets) : m_assets(std::move(assets)) {
    m_standard.id = linkProgram(kVertexSource, kFragmentSource);
    if (m_standard.id == 0)
        throw std::runtime_error("The graphics driver can't compile OpenGL ES 2 shaders.");
    m_standard.projection = glGetUniformLocation(m_standard.id, "u_projection");

    createBuffers();
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // The source is already multiplied by its alpha, so it is added whole. Over the opaque clear
    // colour the result stays opaque, which `writePng` relies on.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
}

void GlPainter::createPage(int page, PixelSize size) {
    // The list only grows, and numbers skipped on the way hold 0, which is no texture.
    m_pages.resize(std::max<std::size_t>(m_pages.size(), page + 1));
    m_pages[page] = createTexture(size);
}

void GlPainter::destroyPage(int page) {
    glDeleteTextures(1, &m_pages.at(page));
    m_pages[page] = 0;
}

void GlPainter::upload(int page, int left, int top, const Bitmap& bitmap) {
    glBindTexture(GL_TEXTURE_2D, m_pages.at(page));
    // Rows of four-byte pixels always meet the default unpack alignment of 4, so no padding has to
    // be set.
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, bitmap.size.width, bitmap.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void GlPainter::clear() {
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlPainter::paint(const DrawList& list, Viewport viewport) {
    const Rect view = list.view();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glBufferData(GL_ARRAY_BUFFER, list.quads().size_bytes(), list.quads().data(), GL_STREAM_DRAW);

    // No linked program has the id 0, so the first batch always sets the projection for this
    // list's view.
    GLuint current = 0;
    for (const Batch& batch : list.batches()) {
        if (const Program& program = programFor(batch.shader); program.id != current) {
            current = program.id;
            glUseProgram(current);
            // Maps the view to the range from -1 to 1. For a view 20 wide from x = 10 the scale is
            // 0.1 and the offset -2, so 10 goes to -1 and 30 to 1. Uniforms belong to the program
            // in use, hence the order.
            glUniform4f(program.projection, 2 / view.width, 2 / view.height, -1 - 2 * view.x / view.width,
                        -1 - 2 * view.y / view.height);
        }
        if (batch.clip)
            clipTo(*batch.clip, view, viewport);
        glBindTexture(GL_TEXTURE_2D, m_pages.at(batch.page));
        // The indices reach only so many quads, so a batch of 40000 is drawn as 16384, 16384 and
        // 7232.
        for (std::size_t done = 0; done < batch.quadCount; done += kQuadsPerCall)
            drawQuads(batch.firstQuad + done, std::min(batch.quadCount - done, kQuadsPerCall));
        // A scissor left on would also cut later batches without a clip, and `glClear`.
        if (batch.clip)
            glDisable(GL_SCISSOR_TEST);
    }
}

void GlPainter::drawQuads(std::size_t first, std::size_t count) {
    // The indices start at 0 in every call and ES 2 has no base vertex, so the attribute pointers
    // move to the first quad instead. With a buffer bound, these pointers are byte offsets into
    // it.
    const auto field = [first](std::size_t offset) { return reinterpret_cast<void*>(first * sizeof(Quad) + offset); };
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, position)));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), field(offsetof(Vertex, uv)));
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), field(offsetof(Vertex, color)));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
}

const GlPainter::Program& GlPainter::programFor(const Shader* shader) {
    if (!shader)
        return m_standard;
    // The standard program goes in first and remains if the shader can't be built, so a failure is
    // reported once and not retried for every batch. The key is the address of the shader, not its
    // contents.
    const auto [entry, isNew] = m_programs.try_emplace(shader, m_standard);
    if (isNew) {
        const auto vertex = m_assets.readText(shader->vertexPath);
        const auto fragment = m_assets.readText(shader->fragmentPath);
        if (const GLuint id = vertex && fragment ? linkProgram(vertex->c_str(), fragment->c_str()) : 0)
            entry->second = {id, glGetUniformLocation(id, "u_projection")};
        else
            reportMissing(vertex ? shader->fragmentPath : shader->vertexPath);
    }
    return entry->second;
}

Bitmap GlPainter::snapshot(const DrawList& list, PixelSize size) {
    const GLuint texture = createTexture(size);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);

    clear();
    paint(list, {0, 0, size.width, size.height});
    // OpenGL returns the bottom row first, while bitmaps start at the top.
    Bitmap bitmap{size, std::vector<std::uint8_t>(std::size_t{4} * size.width * size.height)};
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    turnUpsideDown(bitmap);

    // Later painting goes to framebuffer 0 again, whatever was bound before.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    return bitmap;
}

std::optional<std::string> GlPainter::capture(const DrawList& list, PixelSize size, const std::filesystem::path& file) {
    if (!writePng(snapshot(list, size), file))
        return std::nullopt;
    return std::filesystem::absolute(file).string();
}

} // namespace platform
