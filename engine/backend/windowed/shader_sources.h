#pragma once

namespace engine {

// GLSL 3.30 sources of the backend's programs.
//  Lit: meshes with a material colour and main texture, one directional light plus ambient and
//       a shadow map looked up with hardware comparison (1 tap hard, 4 taps soft).
//  Depth: meshes into the shadow map.
//  Unlit: tinted, textured triangles (sprites, lines, trails, particles, the UI).
extern const char* const kLitVertexShader;
extern const char* const kLitFragmentShader;
extern const char* const kDepthVertexShader;
extern const char* const kDepthFragmentShader;
extern const char* const kUnlitVertexShader;
extern const char* const kUnlitFragmentShader;

}  // namespace engine
