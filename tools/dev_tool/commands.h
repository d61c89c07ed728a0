#pragma once
#include <string_view>
#include <vector>

namespace dev_tool {

using Args = std::vector<std::string_view>;

// Each subcommand takes the arguments after its name, prints to stdout and returns the exit
// status (0, or 1 when what it was asked for is not there); a bad command line throws UsageError.
int Bezier(const Args& args);        // X,Y,Z X,Y,Z X,Y,Z [--points N]
int CopyRagdoll(const Args& args);   // FROM TO
int SplinePreview(const Args& args); // MAP WAYID [straight|left|right]
int MoveDist(const Args& args);      // [--time T] [--speed S]
int LeftRight(const Args& args);     // X,Y,Z X,Y,Z X,Y,Z [...]

}  // namespace dev_tool
