// Bytes between the module's memory and node-forge's binary strings (one character per byte).
// A call into forge leaves its result here and returns its length; the caller then allocates that
// much and takes it, so no JavaScript side ever needs the module's allocator.
var lawnslideForgeBytes = {
  kept: null,
  read: function (pointer, length) {
    var text = '';
    for (var i = 0; i < length; i += 8192) {
      text += String.fromCharCode.apply(null, HEAPU8.subarray(pointer + i, pointer + Math.min(length, i + 8192)));
    }
    return text;
  },
  keep: function (binary) {
    var bytes = new Uint8Array(binary.length);
    for (var i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
    lawnslideForgeBytes.kept = bytes;
    return bytes.length;
  },
  take: function (pointer) {
    HEAPU8.set(lawnslideForgeBytes.kept, pointer);
    lawnslideForgeBytes.kept = null;
  },
};
