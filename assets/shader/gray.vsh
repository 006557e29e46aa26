attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;

// From design coordinates to clip space: the scale in xy, the offset in zw.
uniform vec4 u_projection;

varying vec2 v_uv;
varying vec4 v_color;

void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
