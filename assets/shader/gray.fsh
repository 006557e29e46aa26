// Medium precision can't tell the texels of a large atlas page apart.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_page;

varying vec2 v_uv;
varying vec4 v_color;

void main() {
    vec4 color = texture2D(u_page, v_uv) * v_color;
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
