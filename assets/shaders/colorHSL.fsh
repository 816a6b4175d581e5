// Shifts a sprite's colours. 0 changes nothing.
uniform float u_dH;  // degrees round the colour wheel
uniform float u_dS;  // -1 is grey, 1 twice as vivid
uniform float u_dL;  // -1 is black, 1 white

void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    vec3 color = texel.rgb / max(texel.a, 0.004);

    // A change of hue is a turn about the axis of the greys.
    const vec3 greys = vec3(0.57735);
    float turn = radians(u_dH);
    color = color * cos(turn) + cross(greys, color) * sin(turn) + greys * dot(greys, color) * (1.0 - cos(turn));

    float lightness = (max(color.r, max(color.g, color.b)) + min(color.r, min(color.g, color.b))) / 2.0;
    color = clamp(mix(vec3(lightness), color, 1.0 + u_dS), 0.0, 1.0);
    color = mix(color, vec3(step(0.0, u_dL)), abs(u_dL));
    gl_FragColor = vec4(color * texel.a, texel.a) * v_color;
}
