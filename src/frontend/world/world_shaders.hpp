#pragma once

namespace mg::world_shaders {

// Instanced solids: sun and sky light per face, darker feet on walls, distance fog into
// the horizon's colour; glowing, soft-edged (round on spheres, square on boxes) and additive
// instances for effects and shadows; textures from one array, laid on boxes by world
// position along each face's own axes (so that a wall of any size shows bricks of one
// size), on round parts around and along them, and on sprites whole; a fresh shot's light
// brightening what is lit about its muzzle. A surface texture averages mid
// grey and is applied at twice its value; a sprite's texture is its colour and its cover. The
// output is premultiplied, so that one blend serves covering and adding light.
inline constexpr const char* SolidVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iShading;
layout(location = 8) in vec2 aTexcoord;
uniform mat4 uViewProjection;
uniform vec3 uSun;
uniform vec3 uSunColor;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
uniform float uGroundShade;  // 1 in the world, 0 for the weapon in hand
uniform int uMapping;        // 0 boxes, 1 spheres and cylinders, 2 sprites
uniform float uTileMetres[8];
out vec3 vWorld;
out vec3 vLocal;
out vec4 vColor;
out vec4 vShading;
out vec3 vTexture;  // u, v and the layer; the layer is below 0 for none
out vec2 vSoft;     // a soft box: where its fade toward the rim begins, in its unit x and z
// How far in from its rim a soft box (a shadow cast on the ground) fades out, in metres.
const float SoftBoxEdge = 0.3;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    // The inverse transpose of a rotation times a scale, without inverting.
    vec3 squared = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 n = normalize(m * (aNormal / max(squared, vec3(1e-10))));
    // Light per vertex: faces are flat, so it is exact on boxes and smooth on the rest.
    vec3 ambient = mix(uGroundLight, uSkyLight, 0.5 + 0.5 * n.y);
    float diffuse = max(dot(n, uSun), 0.0);
    // Walls darken toward the ground and undersides stay dim: cheap occlusion.
    float occlusion = abs(n.y) < 0.5 ? mix(0.55, 1.0, smoothstep(0.0, 1.4, world.y))
                                     : (n.y < -0.5 ? 0.7 : 1.0);
    occlusion = mix(1.0, occlusion, uGroundShade);
    vec3 lit = iColor.rgb * (ambient * occlusion + uSunColor * diffuse * mix(0.75, 1.0, occlusion));
    vColor = vec4(mix(lit, iColor.rgb, iShading.x), iColor.a);
    vWorld = world.xyz;
    vLocal = aPosition;
    vShading = iShading;
    vSoft = clamp(0.5 - SoftBoxEdge / vec2(length(m[0]), length(m[2])), 0.0, 0.49);

    int code = int(iShading.w * 255.0 + 0.5);
    int layer = (code & 63) - 1;
    vTexture = vec3(0.0, 0.0, float(layer));
    if (layer >= 0) {
        if (uMapping == 2) {
            vTexture.xy = aTexcoord;
        } else {
            float tile = uTileMetres[min(layer, 7)];
            if (uMapping == 0) {
                // The face's two axes in the world; a moving box measures from its centre.
                vec3 p = (code & 64) != 0 ? world.xyz - iModel3.xyz : world.xyz;
                vec3 a = abs(aNormal.y) > 0.5 ? vec3(1.0, 0.0, 0.0)
                                              : (abs(aNormal.x) > 0.5 ? vec3(0.0, 0.0, 1.0)
                                                                      : vec3(1.0, 0.0, 0.0));
                vec3 b = abs(aNormal.y) > 0.5 ? vec3(0.0, 0.0, 1.0) : vec3(0.0, -1.0, 0.0);
                vTexture.xy = vec2(dot(p, normalize(m * a)), dot(p, normalize(m * b))) / tile;
            } else {
                vTexture.xy = aTexcoord * vec2(3.14159 * length(m[0]), length(m[1])) / tile;
            }
        }
    }
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* SolidFragment = R"(#version 300 es
precision highp float;
precision highp int;
in vec3 vWorld;
in vec3 vLocal;
in vec4 vColor;
in vec4 vShading;
in vec3 vTexture;
in vec2 vSoft;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start distance and 1 / (end - start)
uniform int uMapping;
uniform mediump sampler2DArray uTextures;
uniform vec4 uMuzzle;  // a shot's light: its place and its strength (0: none)
uniform vec3 uMuzzleLight;
uniform float uMuzzleReach;
out vec4 fragColor;
void main() {
    float alpha = vColor.a;
    vec3 color = vColor.rgb;
    if (vTexture.z >= 0.0) {
        vec4 texel = texture(uTextures, vTexture);
        if (uMapping == 2) {
            color *= texel.rgb;
            alpha *= texel.a;
        } else {
            color *= 2.0 * texel.rgb;
        }
    }
    if (vShading.y > 0.0) {
        if (uMapping == 0) {
            vec2 rim = 1.0 - smoothstep(vSoft, vec2(0.5), abs(vLocal.xz));
            alpha *= rim.x * rim.y;
        } else {
            float r = 2.0 * length(vLocal.xz);
            alpha *= clamp(1.0 - r * r, 0.0, 1.0);
        }
    }
    if (uMuzzle.w > 0.0 && vShading.x < 0.5) {
        float near = max(1.0 - distance(vWorld, uMuzzle.xyz) / uMuzzleReach, 0.0);
        color *= 1.0 + uMuzzleLight * (uMuzzle.w * near * near);
    }
    float fog = clamp((distance(vWorld, uEye) - uFog.x) * uFog.y, 0.0, 1.0);
    color = mix(color, uFogColor, fog);
    alpha *= 1.0 - fog * vShading.z;
    fragColor = vec4(color * alpha, alpha * (1.0 - vShading.z));
}
)";

// The sky dome behind everything: a gradient from the horizon's haze to the zenith, a glow
// about the sun, a sheet of drifting clouds high overhead that thins into the haze toward
// the horizon (so that the fog, the haze's colour, meets the sky without a seam), and below
// the horizon the haze over far ground. The clouds are one tiling layer read twice, at two
// scales drifting apart, so that their repeat does not show.
inline constexpr const char* SkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
out vec3 vDirection;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 ndc = corner * 2.0 - 1.0;
    // Points of the far plane are an affine map of the screen, so the way to them can be
    // interpolated and only normalised per pixel.
    vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vDirection = far.xyz / far.w - uEye;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

inline constexpr const char* SkyFragment = R"(#version 300 es
precision highp float;
in vec3 vDirection;
uniform vec3 uSun;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uBelow;
uniform vec3 uSunColor;
uniform float uTime;  // seconds of game time: the clouds' drift
uniform mediump sampler2DArray uTextures;
out vec4 fragColor;
const float CloudLayer = 10.0;
void main() {
    vec3 dir = normalize(vDirection);
    vec3 color = dir.y > 0.0 ? mix(uHorizon, uZenith, sqrt(dir.y))
                             : mix(uHorizon, uBelow, min(1.0, -dir.y * 6.0));
    // A glow about the sun: its cosine raised to the 16th by squaring.
    float toSun = dot(dir, uSun);
    float sun = max(toSun, 0.0);
    sun *= sun;
    sun *= sun;
    sun *= sun;
    sun *= sun;
    color += vec3(0.22, 0.2, 0.15) * sun;
    if (dir.y > 0.0) {
        // Where the way meets a flat sheet of cloud above: far off toward the horizon, near
        // overhead; the small lift keeps the horizon's own point finite.
        vec2 sheet = dir.xz / (dir.y + 0.06);
        vec4 large = texture(uTextures, vec3(sheet * 0.11 + vec2(0.004, 0.0015) * uTime, CloudLayer));
        vec4 small = texture(uTextures, vec3(sheet * 0.29 + vec2(0.007, -0.002) * uTime, CloudLayer));
        float cover = clamp(large.a * 1.15 - 0.35 * (1.0 - small.a), 0.0, 1.0);
        cover *= smoothstep(0.02, 0.3, dir.y);
        float lit = mix(large.r, small.r, 0.35);
        vec3 cloud = mix(vec3(0.62, 0.65, 0.7), vec3(1.0, 0.98, 0.94), lit) +
                     uSunColor * 0.25 * sun;
        color = mix(color, cloud, 0.9 * cover);
    }
    color += vec3(0.6) * step(0.9997, toSun);
    fragColor = vec4(color, 1.0);
}
)";

}  // namespace mg::world_shaders
