// Lays a colour under a text wherever one of the eight neighbouring places is inked.
uniform vec4 u_color;

void main() {
    const float reach = 0.002;
    float mask = 0.0;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            if (x != 0 || y != 0) mask += texture2D(u_texture, v_texCoord + reach * vec2(x, y)).a;
        }
    }
    vec4 text = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = text + (1.0 - text.a) * min(mask, 1.0) * v_color.a * vec4(u_color.rgb * u_color.a, u_color.a);
}
