/*
 * Holds the GLSL text of the lit, depth and unlit programs, and builds the lit variants. The two
 * lit sources depend on TEXTURED and SHADOW, so both must go through LitSource with the same
 * arguments for their inputs and outputs to match; the other four are complete as they stand.
 */
#include "engine/backend/windowed/shader_sources.h"

#include <string>

namespace engine {

// A matrix attribute takes one location per column: aModel fills 3 to 6 and aNormalMatrix 7 to 9,
// which puts aTint at 10. The shadow position is scaled from -1..1 to 0..1 for the texture lookup.
const char* const kLitVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
// Per instance (see InstanceBatch).
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
layout(location = 10) in vec4 aTint;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform float uNormalOffset;
out vec3 vNormal;
flat out vec4 vTint;  // one per instance: not interpolated
#if TEXTURED
out vec2 vUV;
#endif
#if SHADOW
out vec3 vShadowPosition;  // the light's projection is orthographic: no divide
#endif
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 n = normalize(aNormalMatrix * aNormal);
  vNormal = n;
  vTint = aTint;
#if TEXTURED
  vUV = vec2(aUV.x, 1.0 - aUV.y);
#endif
#if SHADOW
  // Looked up a little off the surface, against acne on faces turned from the light.
  vShadowPosition = (uLightViewProj * vec4(world.xyz + n * uNormalOffset, 1.0)).xyz * 0.5 + 0.5;
#endif
  gl_Position = uViewProj * world;
}
)";

// Back faces have their normal turned round, so both sides are lit. With shadow strength 0.8, a
// fully shadowed point keeps 0.2 of the direct light, and ambient is untouched. Points outside the
// shadow map count as lit.
const char* const kLitFragmentShader = R"(
in vec3 vNormal;
flat in vec4 vTint;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#if TEXTURED
in vec2 vUV;
uniform sampler2D uTexture;
#endif
#if SHADOW
in vec3 vShadowPosition;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
// Both sides of a branch run on a software rasteriser, so the lookups are made everywhere and the
// result is chosen after.
float Lit() {
  vec3 p = vShadowPosition;
  // One tap: the comparison sampler filters hard shadows to nearest texel, soft ones across four.
  float s = texture(uShadowMap, p);
  bool outside = p.z >= 1.0 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0;
  return outside ? 1.0 : s;
}
#endif
out vec4 fragColor;
void main() {
#if TEXTURED
  vec4 albedo = vTint * texture(uTexture, vUV);
#else
  vec4 albedo = vTint;
#endif
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float facing = max(dot(n, uToLight), 0.0);
  float lit = 1.0;
#if SHADOW
  lit = facing > 0.0 ? mix(1.0, Lit(), uShadowStrength) : 1.0;
#endif
  fragColor = vec4(albedo.rgb * (uAmbient + uLightColor * facing * lit), albedo.a);
}
)";

// Position and model matrix use the same locations as in the lit shader, so one vertex layout can
// feed both.
const char* const kDepthVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * aModel * vec4(aPosition, 1.0); }
)";

const char* const kDepthFragmentShader = R"(#version 330 core
void main() {}
)";

// Positions are already in world space, and v is passed on unflipped, unlike in the lit shader.
const char* const kUnlitVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUV;
out vec4 vColor;
void main() {
  vUV = aUV;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Discarding nearly transparent pixels also keeps them from writing depth.
const char* const kUnlitFragmentShader = R"(#version 330 core
in vec2 vUV;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 c = texture(uTexture, vUV) * vColor;
  if (c.a <= 0.002) discard;
  fragColor = c;
}
)";

// GLSL wants #version ahead of the defines, hence this order. For textured and mode 2 the source
// begins with TEXTURED 1 and SHADOW 2; the shaders only test SHADOW for nonzero, so modes 1 and 2
// run the same code.
std::string LitSource(const char* source, bool textured, int shadowMode) {
  std::string out = "#version 330 core\n#define TEXTURED ";
  out += textured ? "1" : "0";
  out += "\n#define SHADOW ";
  out += std::to_string(shadowMode);
  out += "\n";
  out += source;
  return out;
}

}  // namespace engine
