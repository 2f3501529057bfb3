"""The person chip's hue worked out independently: h = 7, then h * 31 + each
Unicode scalar in 64-bit two's-complement arithmetic, the magnitude modulo
360. Reads the value as UTF-8 on standard input, prints the remainder."""

import sys

MASK = (1 << 64) - 1

value = sys.stdin.buffer.read().decode("utf-8")
h = 7
for scalar in value:
    h = (h * 31 + ord(scalar)) & MASK
signed = h - (1 << 64) if h >> 63 else h
print(abs(signed) % 360)
