#pragma once

namespace mg::model_shaders {

// Skinned models in the world's light: each vertex carried by up to four joints, its colour
// the material's or a shade of the wearer's side colour, lit per vertex by the sun and the
// sky's hemisphere (flat faces, so per vertex is exact), pulsed toward a hit flash, lit by a
// fresh shot about its muzzle and laid into the same distance fog as the world's solids.
inline constexpr const char* Vertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in uvec4 aJoints;
layout(location = 4) in vec4 aWeights;
uniform mat4 uJoints[32];
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uSide;
uniform vec4 uFlash;  // the flash's colour and how strong it shows
uniform vec3 uSun;
uniform vec3 uSunColor;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
out vec3 vColor;
out vec3 vWorld;
void main() {
    mat4 skin = aWeights.x * uJoints[aJoints.x] + aWeights.y * uJoints[aJoints.y] +
                aWeights.z * uJoints[aJoints.z] + aWeights.w * uJoints[aJoints.w];
    mat4 model = uModel * skin;
    vec4 world = model * vec4(aPosition, 1.0);
    vec3 n = normalize(mat3(model) * aNormal);
    vec3 base = aColor.rgb * mix(vec3(1.0), uSide, aColor.a);
    vec3 ambient = mix(uGroundLight, uSkyLight, 0.5 + 0.5 * n.y);
    float diffuse = max(dot(n, uSun), 0.0);
    vec3 lit = base * (ambient + uSunColor * diffuse);
    vColor = mix(lit, uFlash.rgb, uFlash.a);
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* Fragment = R"(#version 300 es
precision highp float;
in vec3 vColor;
in vec3 vWorld;
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform vec2 uFog;  // start distance and 1 / (end - start)
uniform vec4 uMuzzle;  // a shot's light: its place and its strength (0: none)
uniform vec3 uMuzzleLight;
uniform float uMuzzleReach;
out vec4 fragColor;
void main() {
    vec3 color = vColor;
    if (uMuzzle.w > 0.0) {
        float near = max(1.0 - distance(vWorld, uMuzzle.xyz) / uMuzzleReach, 0.0);
        color *= 1.0 + uMuzzleLight * (uMuzzle.w * near * near);
    }
    float fog = clamp((distance(vWorld, uEye) - uFog.x) * uFog.y, 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog), 1.0);
}
)";

// Still models (props), many of one model in one instanced draw: each instance's matrix
// takes the model into the world, its colour is what the side-coloured materials take; lit
// as the skinned models are, smooth where the model's normals are, and drawn with the same
// fragment shader.
inline constexpr const char* StillVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 5) in vec4 iModel0;
layout(location = 6) in vec4 iModel1;
layout(location = 7) in vec4 iModel2;
layout(location = 8) in vec4 iModel3;
layout(location = 9) in vec4 iSide;
uniform mat4 uViewProjection;
uniform vec3 uSun;
uniform vec3 uSunColor;
uniform vec3 uSkyLight;
uniform vec3 uGroundLight;
out vec3 vColor;
out vec3 vWorld;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    // The inverse transpose of a rotation times a scale, without inverting.
    vec3 squared = vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]));
    vec3 n = normalize(m * (aNormal / max(squared, vec3(1e-10))));
    vec3 base = aColor.rgb * mix(vec3(1.0), iSide.rgb, aColor.a);
    vec3 ambient = mix(uGroundLight, uSkyLight, 0.5 + 0.5 * n.y);
    float diffuse = max(dot(n, uSun), 0.0);
    // Low on a prop it is darker, as the walls are: the ground and its neighbours hide it.
    float occlusion = mix(0.6, 1.0, smoothstep(0.0, 1.2, world.y));
    vColor = base * (ambient * occlusion + uSunColor * diffuse * mix(0.75, 1.0, occlusion));
    vWorld = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

}  // namespace mg::model_shaders
