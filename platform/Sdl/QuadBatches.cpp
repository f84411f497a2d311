/*
 * Puts each quad into the newest batch of its picture and clip that it can reach without passing a
 * quad it overlaps, or opens a new batch at the end.
 */
#include "platform/Sdl/QuadBatches.h"

namespace Platform {

namespace {

bool Overlap(const PixelRect& first, const PixelRect& second) {
    return !IsEmpty(Intersection(first, second));
}

} // namespace

void QuadBatches::Add(std::uint32_t quad, const Picture* picture, const PixelRect& clip, const PixelRect& bounds) {
    std::size_t passed = 0;
    for (std::size_t index = m_Count; index-- > 0 && passed <= MostPassed;) {
        Batch& batch = m_Batches[index];
        // Tested before MayPass, since the quad is drawn after those already in this batch and may
        // overlap them.
        if (batch.picture == picture && batch.clip == clip) {
            batch.quads.push_back(quad);
            batch.quadBounds.push_back(bounds);
            batch.bounds = Union(batch.bounds, bounds);
            return;
        }
        if (!MayPass(batch, bounds)) break;
        passed += batch.quads.size();
    }
    // Batches left from an earlier frame are filled anew, and assign reuses their vectors' memory.
    if (m_Count == m_Batches.size()) m_Batches.emplace_back();
    Batch& batch = m_Batches[m_Count++];
    batch.picture = picture;
    batch.clip = clip;
    batch.bounds = bounds;
    batch.quads.assign(1, quad);
    batch.quadBounds.assign(1, bounds);
}

bool QuadBatches::MayPass(const Batch& batch, const PixelRect& bounds) {
    if (!Overlap(batch.bounds, bounds)) return true;
    // The joint bounds also cover gaps between quads, so each is tested by itself.
    for (const PixelRect& other : batch.quadBounds)
        if (Overlap(other, bounds)) return false;
    return true;
}

} // namespace Platform
