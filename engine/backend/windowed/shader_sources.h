#pragma once
#include <string>

namespace engine {

// GLSL 3.30 sources of the backend's programs.
//  Lit: meshes with a material colour and main texture, one directional light plus ambient and
//       a shadow map looked up with one hardware comparison (nearest texel hard, four blended soft). One program
//       per case (see LitSource): a software rasteriser pays for both sides of every branch.
//  Depth: meshes into the shadow map.
//  Unlit: tinted, textured triangles (sprites, lines, trails, particles, the UI).
extern const char* const kLitVertexShader;
extern const char* const kLitFragmentShader;
extern const char* const kDepthVertexShader;
extern const char* const kDepthFragmentShader;
extern const char* const kUnlitVertexShader;
extern const char* const kUnlitFragmentShader;

// The lit sources (which carry no #version line) for one case: with or without the main texture,
// shadow mode 0 none, 1 hard, 2 soft.
std::string LitSource(const char* source, bool textured, int shadowMode);

}  // namespace engine
