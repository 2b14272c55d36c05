// Accepted CBE texts through the CBE editor's tree, as the plant takes them over from the image.
#pragma once

#include <cstdint>

struct CBEExpr;

// `text` was decoded from `stored` (32 bytes), which the codec accepts for the owner of `e`.
// Aborts when the editor's form of the text compiles to other bytes, or when a text the tree
// does not take whole comes back cut.
void check_editor(const CBEExpr &e, const char *text, const uint8_t *stored);
