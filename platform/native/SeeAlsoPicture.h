#pragma once
// The stand-in's cross-promotion picture: a 64×64 PNG of a mower on a striped lawn, as Base64.
namespace Platform::Native {

inline constexpr const char* SeeAlsoPictureBase64 =
    "iVBORw0KGgoAAAANSUhEUgAAAEAAAABACAYAAACqaXHeAAAAoklEQVR42u3boQ2AMBRAQaZBUCZAIUCzADOyAfuwBSiCoCmm"
    "oqQnnmjCN2dK07Rpx+6suQYAgGexbMOrdZ+SxWZKnwcAAAAAAAAAAAAAAAAAAAB+BBBCSAYAAAAA1ewCAAAUDnDMffYAAAAA"
    "AMBfToMAAAAAAAAAAADVAtzFfllT81/fAwAAwN0gAAAAAAAAAAAAAAAAAAAAACAfgLfDAOrrAixvMImt4s7oAAAAAElFTkSu"
    "QmCC";

}  // namespace Platform::Native
