import math
import sys

words = sys.stdin.read().split()
n = int(words[0])
print(" ".join(repr(math.sqrt(float(w))) for w in words[1:1 + n]))
