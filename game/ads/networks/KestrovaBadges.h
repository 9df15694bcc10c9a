#pragma once
// The small "AD" badges stamped into a cross-promotion button's picture so it reads as an
// advertisement: PNG pictures as Base64 text, 35×18, 50×25 and 60×30 pixels, for small, medium and
// large screens.
namespace Kestrova::KestrovaBadges {

// 35×18
inline constexpr const char* IconWH480 =
    "iVBORw0KGgoAAAANSUhEUgAAACMAAAASCAYAAADR/2dRAAAAYklEQVR42mNgQAJzsgT+0xszoAOYxP8bXnTHGI7C5xA1By2smFh1"
    "uNSjO4igQ+jlGLiDcDmGkCHo8qSqH3XM8HUMsQlz5DlmNM2MOobWjqGoOsBVP9HTMRi19qBpQgyWxhUAYRQvAQYC0j8AAAAASUVO"
    "RK5CYII=";
// 50×25
inline constexpr const char* IconWH720 =
    "iVBORw0KGgoAAAANSUhEUgAAADIAAAAZCAYAAABzVH1EAAAAeklEQVR42mNgQANzsgT+DwXMgAvAFPy/4TUkMFYPEesBNQctgpgS"
    "vcSYg81Dw8sjpCSnwegRuGcIeYRUw3Gpp5Y5ox4Z9cioR0Y9IkBxkUtMETrqkVGPjGb2UY+MemTUI6MeoUd/hFDnarB7hOiu7pDy"
    "yLAZRRkO41oAmydXr3J/dGUAAAAASUVORK5CYII=";
// 60×30
inline constexpr const char* IconWH1024 =
    "iVBORw0KGgoAAAANSUhEUgAAADwAAAAeCAYAAABwmH1PAAAAh0lEQVR42u3ZwQmAMAyF4YzgFB6cwrOjOJODuU29SQWrllTQvL+Q"
    "Wxr4KKU0MTtZy9ylCGFXK09M6xQiivho0BL8AI6KzdFNwP043IZn75M6VWDv6f4FvKMBVyI9+a3qAAYMGDBgz3MCGDB3GDBgwIAB"
    "fwos9x8G/BaYrqUKWKoRLzdqURqmbUVa0lPNRS0UAAAAAElFTkSuQmCC";

}  // namespace Kestrova::KestrovaBadges
