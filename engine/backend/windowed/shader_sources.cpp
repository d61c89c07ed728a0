#include "engine/backend/windowed/shader_sources.h"

namespace engine {

const char* const kLitVertexShader = R"(#version 330 core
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
out vec2 vUV;
out vec4 vShadowPosition;
out vec4 vTint;
void main() {
  vec4 world = aModel * vec4(aPosition, 1.0);
  vec3 n = normalize(aNormalMatrix * aNormal);
  vNormal = n;
  vUV = vec2(aUV.x, 1.0 - aUV.y);
  vTint = aTint;
  // Looked up a little off the surface, against acne on faces turned from the light.
  vShadowPosition = uLightViewProj * vec4(world.xyz + n * uNormalOffset, 1.0);
  gl_Position = uViewProj * world;
}
)";

const char* const kLitFragmentShader = R"(#version 330 core
in vec3 vNormal;
in vec2 vUV;
in vec4 vShadowPosition;
in vec4 vTint;
uniform sampler2D uTexture;
uniform bool uTextured;  // false: the mesh has no texture, and sampling plain white is work for nothing
uniform sampler2DShadow uShadowMap;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uShadowMode;  // 0 none, 1 hard, 2 soft
uniform float uShadowStrength;
uniform float uShadowTexel;
out vec4 fragColor;
float Lit() {
  vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
  if (p.z >= 1.0 || p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0) return 1.0;
  if (uShadowMode == 1) return texture(uShadowMap, p);
  float d = uShadowTexel;
  return 0.25 * (texture(uShadowMap, p + vec3(-d, -d, 0.0)) + texture(uShadowMap, p + vec3(d, -d, 0.0)) +
                 texture(uShadowMap, p + vec3(-d, d, 0.0)) + texture(uShadowMap, p + vec3(d, d, 0.0)));
}
void main() {
  vec4 albedo = uTextured ? vTint * texture(uTexture, vUV) : vTint;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float facing = max(dot(n, uToLight), 0.0);
  float lit = 1.0;
  if (uShadowMode > 0 && facing > 0.0) lit = mix(1.0, Lit(), uShadowStrength);
  fragColor = vec4(albedo.rgb * (uAmbient + uLightColor * facing * lit), albedo.a);
}
)";

const char* const kDepthVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * aModel * vec4(aPosition, 1.0); }
)";

const char* const kDepthFragmentShader = R"(#version 330 core
void main() {}
)";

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

}  // namespace engine
