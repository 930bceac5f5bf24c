// What the tables name, checked against each other and against the bundles, before anything is cooked.
#pragma once

#include "bake/source/ContentFolder.h"

#include <functional>
#include <span>

namespace spire {

// Throws a `Failure` that names the table's file and line, or the template's, for the first fault found: a text,
// sound, item, reward, bullet, monster, tower, path, build position or bundle that is named but does not exist; a
// text that lacks a language or whose languages differ in their placeholders.
// What only the cooked content can tell.
struct CookedContent {
    // Whether a bundle holds an asset of that name.
    std::function<bool(const std::string& bundle, std::string_view asset)> hasAsset;
    // Whether the fonts draw a character in a language, counted as the text table's columns from 0. Empty when no
    // fonts are shipped.
    std::function<bool(char32_t character, int language)> hasGlyph;
};
void CheckContent(const std::string& folder, const Content& content, const CookedContent& cooked);

// The rows that code names, by their ids, checked against the table `stem` of `folder`.
void CheckIds(const std::string& folder, std::string_view stem, std::span<const int> ids, std::string_view namedBy);

} // namespace spire
