// A slanted band of light that crosses a sprite from left to right. Places are world points.
uniform float u_shineWidth;     // of the sprite
uniform float u_shineTime;      // 0 to 1
uniform vec2 u_shineXY1;        // the sprite's top left corner
uniform vec2 u_shineXY2;        // where the diagonal from there meets its lower edge
uniform vec4 u_shineColor1;
uniform vec4 u_shineColor2;
uniform vec4 u_shineColor3;
uniform vec3 u_shinePositions;  // of the three colours, from 0 to 1 across the band

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    vec2 across = u_shineXY2 - u_shineXY1;
    float band = abs(across.x);
    float offset = u_shineTime * (band + u_shineWidth) - band;
    float place = dot(v_position - u_shineXY1 - vec2(offset, 0.0), across) / dot(across, across);

    vec3 stops = u_shinePositions;
    vec4 light = vec4(0.0);
    if (place >= stops.x && place <= stops.y) {
        light = mix(u_shineColor1, u_shineColor2, (place - stops.x) / (stops.y - stops.x));
    } else if (place > stops.y && place <= stops.z) {
        light = mix(u_shineColor2, u_shineColor3, (place - stops.y) / (stops.z - stops.y));
    }
    gl_FragColor = vec4(color.rgb + color.a * light.a * light.rgb, color.a);
}
