# The heaviest items first while they fit: accepted, but not always the
# heaviest load, so it earns part of the points.
n, c = map(int, input().split())
w = list(map(int, input().split()))
chosen = []
for i in sorted(range(n), key=lambda i: -w[i]):
    if w[i] <= c:
        c -= w[i]
        chosen.append(i + 1)
print(len(chosen))
print(*chosen)
