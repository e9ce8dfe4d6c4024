/*
 * Checks text measuring and the world bounds of text objects. The measuring test calls a static
 * function with no engine set up, while the TextMesh test needs the fixture for its object. Most
 * expectations compare one measurement with another, so they depend little on the font's exact
 * glyph widths.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "support/EngineFixture.h"

namespace {

using engine::Renderer;
using engine::TextStyle;

TEST(MeasureTextTest, MeasuresWithoutAWindowAndWrapsAtTheWidth) {
  TextStyle style;
  style.size = 40.0f;
  engine::Vec2 word = Renderer::measureText("Farwend", style);
  engine::Vec2 longer = Renderer::measureText("Farwend runs on", style);
  EXPECT_GT(word.x, 40.0f);
  EXPECT_GT(longer.x, word.x);
  EXPECT_NEAR(word.y, longer.y, 0.01f);
  EXPECT_GT(word.y, 40.0f) << "a line is taller than the glyph size";
  EXPECT_EQ(Renderer::measureText("", style).x, 0.0f);

  const char* sentence = "Swipe up to jump and down to slide, or to dive when in the air";
  engine::Vec2 wrapped = Renderer::measureText(sentence, style, 400.0f);
  EXPECT_LE(wrapped.x, 400.0f);
  // At least three lines are expected; the half unit allows for rounding in the line heights.
  EXPECT_GE(wrapped.y, 3.0f * word.y - 0.5f);
  engine::Vec2 twoLines = Renderer::measureText("one\ntwo", style);
  EXPECT_NEAR(twoLines.y, 2.0f * word.y, 0.01f);
  // A single word wider than the box is cut rather than left sticking out.
  engine::Vec2 cut = Renderer::measureText("Supercalifragilistic", style, 120.0f);
  EXPECT_LE(cut.x, 120.0f);
  TextStyle bold = style;
  bold.bold = true;
  EXPECT_GT(Renderer::measureText("Farwend", bold).x, word.x);
}

class TextMeshTest : public testing_support::EngineTest {};

TEST_F(TextMeshTest, BoundsFollowAlignmentAndFontSize) {
  auto& o = object("label");
  o.transform().setPosition({3, 1});
  auto& text = o.addComponent<engine::TextMesh>("12.50 miles", 0.5f);
  engine::Rect centred = text.worldBounds();
  EXPECT_NEAR(centred.center().x, 3.0f, 1e-4f);
  EXPECT_NEAR(centred.center().y, 1.0f, 1e-4f);
  EXPECT_GT(centred.width, 2.0f);
  // The object stays at x 3 and alignment picks the part of the text that lies there: the left
  // edge now, the right edge next.
  text.setAlignment(engine::TextAlign::Left);
  EXPECT_NEAR(text.worldBounds().x, 3.0f, 1e-4f);
  text.setAlignment(engine::TextAlign::Right);
  EXPECT_NEAR(text.worldBounds().xMax(), 3.0f, 1e-4f);
  text.setFontSize(1.0f);
  // Alignment only shifts the box, so the centred width can still serve as the base for the
  // doubled font size.
  EXPECT_NEAR(text.worldBounds().width, 2.0f * centred.width, 1e-3f);
}

}  // namespace
