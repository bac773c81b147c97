/*
 * Runs small compute and drawing jobs on a real device and reads the results back to compare. The
 * fixture supplies the two workloads: KeepMultiples filters numbers into an append buffer, and
 * Square with Draw puts tinted squares on a target. Passes sit in their own scope because the
 * target is read after the pass has ended. The tests also cover the timing of read-backs, the
 * logging of mistakes and the lifetime of handles.
 */
#include <numeric>

#include "engine/gpu/device.h"
#include "engine/gpu/pass.h"
#include "support/engine_test.h"

namespace vornly::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using Pixel = Bitmap::Pixel;

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kEmpty{0, 0, 0, 0};

class GpuTest : public EngineTest {
 protected:
  GpuTest() : EngineTest({.validate = true}) {}

  /// Appends the multiples of `divisor` among 1 to 100.
  void KeepMultiples(int divisor, const Gpu::AppendBuffer& kept, const Gpu::Keywords& keywords = {}) {
    std::vector<int> numbers(100);
    std::iota(numbers.begin(), numbers.end(), 1);
    Gpu::Bindings bindings;
    bindings.Set("numbers", Gpu::Buffer::From(numbers)).Set("kept", kept).Set("divisor", divisor);
    Gpu::ComputeProgram::Load("tests/keep_multiples", keywords).DispatchThreads({&bindings}, numbers.size());
  }

  /// A square over the whole target, before scaling and shifting.
  Gpu::Geometry Square(float depth, std::vector<Vec2> shifts = {{0, 0}}) {
    using Type = Gpu::VertexLayout::Type;
    // The streams hold pointers to these layouts, so they are static to outlive the returned
    // geometry.
    static const Gpu::VertexLayout corners({{"position", Type::Vec3, 0}});
    static const Gpu::VertexLayout instances({{"shift", Type::Vec2, 0}}, Gpu::VertexLayout::Rate::Instance);
    // Seen with y up, the corners run bottom left, top left, top right, bottom right, which makes
    // both triangles clockwise and so front faces.
    const Vec3 clockwise[] = {{-1, -1, depth}, {-1, 1, depth}, {1, 1, depth}, {1, -1, depth}};
    return {
        .streams = {{{&corners, Gpu::Buffer::From(clockwise)}, {&instances, Gpu::Buffer::Transient(shifts)}}},
        .indices = Gpu::Buffer::From(std::array{0, 1, 2, 0, 2, 3}),
        .count = 6,
        .instance_count = static_cast<int>(shifts.size())};
  }

  void Draw(Gpu::Pass& pass, const Gpu::Geometry& geometry, Pixel tint, const Gpu::Bindings& more = {},
            const Gpu::DrawState& state = {}) {
    Gpu::Bindings bindings;
    // A caller may give its own scale in `more`, as the scissor test does; `more` stands ahead of
    // these defaults in the list, so keep that order.
    bindings.Set("scale", 1.f).Set("tint", tint.ToColor().ToVec4());
    pass.Draw(Gpu::GraphicsProgram::Load("tests/tinted", "tests/tinted"), state, geometry,
              {&more, &bindings});
  }
};

TEST_F(GpuTest, KeywordsChooseTheVariantAndAppendingStopsAtTheCapacity) {
  const Gpu::AppendBuffer kept(3, sizeof(int));
  KeepMultiples(30, kept);
  EXPECT_THAT(kept.records.Read<int>(), UnorderedElementsAre(30, 60, 90));

  // The buffer is full after the first run, so without this reset the second could append nothing.
  kept.SetCount(0);
  KeepMultiples(30, kept, {"TIMES_TEN", "NEGATED"});
  // A hundred more numbers are offered to a full buffer: the records stay as they were and the
  // copied count is 3, not 103.
  KeepMultiples(1, kept);
  const Gpu::Buffer arguments(3, sizeof(int));
  kept.CopyCount(arguments, sizeof(int));
  EXPECT_THAT(kept.records.Read<int>(), UnorderedElementsAre(-300, -600, -900));
  EXPECT_THAT(arguments.Read<int>(), ElementsAre(0, 3, 0));
}

TEST_F(GpuTest, AnIndirectDispatchRunsAsManyGroupsAsTheGpuCounted) {
  const Gpu::AppendBuffer counted(3, sizeof(int));
  KeepMultiples(30, counted);
  // The count lands on the second integer, giving 7, 3, 1, 1, and the dispatch starts reading
  // there: 3 by 1 by 1 groups. The 7 shows that the offset is honoured in both calls.
  const auto arguments = Gpu::Buffer::From(std::array{7, 0, 1, 1});
  counted.CopyCount(arguments, sizeof(int));

  // Three groups of 64 look at 1 to 192 of the thousand numbers.
  std::vector<int> numbers(1000);
  std::iota(numbers.begin(), numbers.end(), 1);
  const Gpu::AppendBuffer kept(10, sizeof(int));
  Gpu::Bindings bindings;
  bindings.Set("numbers", Gpu::Buffer::From(numbers)).Set("kept", kept).Set("divisor", 50);
  Gpu::ComputeProgram::Load("tests/keep_multiples").DispatchIndirect({&bindings}, arguments, sizeof(int));
  EXPECT_THAT(kept.counter.Read<int>(), ElementsAre(3));
  const std::vector<int> found = kept.records.Read<int>();
  // The buffer has room for ten records but three were appended, so the rest say nothing about the
  // result.
  EXPECT_THAT(std::span(found).first(3), UnorderedElementsAre(50, 100, 150));
}

TEST_F(GpuTest, AReadBackArrivesNextFrameWithTheContentsOfItsMoment) {
  std::vector<int> arrived;
  {
    const auto buffer = Gpu::Buffer::From(std::array{1, 2, 3});
    buffer.Write(std::array{7}, sizeof(int));
    buffer.ReadAsync([&](Gpu::Bytes bytes) { arrived = Gpu::ListFromBytes<int>(bytes); });
    // The fill comes after the request and must not show in it: the write at byte 4 made 1, 2, 3
    // into 1, 7, 3, and that is what arrives.
    buffer.Fill(9);
  }
  // The handle is gone while the read is still pending; the buffer no longer counts as live, yet
  // the data must still be delivered.
  EXPECT_EQ(Gpu::CountLiveObjects().buffers, 0);
  Gpu::EndFrame();
  EXPECT_TRUE(arrived.empty());
  Gpu::BeginFrame();
  EXPECT_THAT(arrived, ElementsAre(1, 7, 3));
}

TEST_F(GpuTest, DrawsClockwiseFacesFromTheBottomLeftWithDepthAndScissor) {
  for (const int samples : {1, 4}) {
    const Gpu::RenderTarget target({4, 4}, Gpu::Format::Rgba8, Gpu::Format::Depth32, samples);
    {
      Gpu::Pass pass(target, {.color = Vec4(0), .depth = true});
      Draw(pass, Square(0.2f, {{-0.5f, -0.5f}, {0.5f, 0.5f}}), kRed, Gpu::Bindings().Set("scale", 0.5f));
      // Culling front faces drops this square altogether. Drawn, it would be nearest at depth 0
      // and turn every pixel green.
      Draw(pass, Square(0), kGreen, {}, {.cull = Gpu::Cull::Front});
      // The rectangle reaches past the target on both sides and must be cut to it, leaving the two
      // bottom rows. There green at 0.5 loses to red at 0.2 on the left and fills the empty right,
      // while the top left stays empty.
      pass.SetScissor({-5, 0}, {50, 2});
      Draw(pass, Square(0.5f), kGreen);
    }
    const Bitmap picture = target.color.ReadBitmap();
    EXPECT_THAT((std::array{picture.at(0, 0), picture.at(3, 0), picture.at(0, 3), picture.at(3, 3)}),
                ElementsAre(kRed, kGreen, kEmpty, kRed));
  }
}

TEST_F(GpuTest, WhatIsWrittenDuringAPassIsThereWhenItDraws) {
  const Gpu::RenderTarget target({2, 2}, Gpu::Format::Rgba8, Gpu::Format::None);
  {
    Gpu::Pass pass(target);
    const auto texture = Gpu::Texture::From(Bitmap::Filled(2, 2, kRed.ToColor()));
    texture.Write(Gpu::BytesOf(std::array{kGreen}), {1, 0}, {1, 1});
    Gpu::Geometry square = Square(0);
    square.indirect_arguments = Gpu::Buffer(5, sizeof(int));
    // Six indices and one instance; the other three arguments stay zero. This write and the
    // texture's both come after the pass has begun and must still take effect before the draw.
    square.indirect_arguments.Write(std::array{6, 1});
    Draw(pass, square, Pixel::From(kWhite), Gpu::Bindings().Set("picture", texture));
  }
  EXPECT_THAT(target.color.ReadBitmap().pixels, ElementsAre(kRed, kGreen, kRed, kRed));
}

TEST_F(GpuTest, MistakesAreLoggedOnceAndRunNothing) {
  // Each mistake is made twice, yet its error is expected once.
  for (int i = 0; i < 2; ++i) {
    Gpu::ComputeProgram::Load("tests/absent").Dispatch({}, 1);
    Gpu::ComputeProgram::Load("tests/keep_multiples").Dispatch({}, 1);
  }
  const Gpu::Buffer buffer(1, sizeof(int));
  buffer.Write(std::array{1, 2});
  // A write that is too long is refused whole: not even the 1 that would fit gets in.
  EXPECT_THAT(buffer.Read<int>(), ElementsAre(0));
  EXPECT_EQ(log.TakeErrors("tests/absent"), 1);
  EXPECT_EQ(log.TakeErrors("nothing fit is bound"), 1);
  EXPECT_EQ(log.TakeErrors("do not fit"), 1);
}

TEST_F(GpuTest, HandlesMayOutliveTheDevice) {
  // Statics are destroyed at program exit, long after the fixture, so the real check is that
  // releasing them then does no harm.
  static const Gpu::Buffer buffer(16, 4);
  static const Gpu::Texture texture({.size = {8, 8}, .mipmaps = true});
  RunFrames();
}

}  // namespace
}  // namespace vornly::testing
