# Right numbers in a form the problem does not allow: "+2 +1".
import sys

n = int(sys.stdin.read())
if n == 1:
    print(-1)
else:
    print(" ".join("+%d" % v for v in list(range(2, n + 1)) + [1]))
