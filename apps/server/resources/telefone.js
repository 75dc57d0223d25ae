// The phone page as a live app: the views' links become tabs, the chosen view's report page is shown
// inside the page fitted to the phone (its text at 16 px at least, its wide tables scrolling
// sideways), "Meu piloto" highlights one pilot in every view and in the progression chart with a
// card on top, and each new version of the event arrives by itself (GR_VIVO). Without this script
// the page is the plain list of links it was served as.
'use strict';

(function () {
  const $ = (id) => document.getElementById(id);
  const CHAVE_PILOTO = 'gr-meu-piloto';
  const CHAVE_VISAO = 'gr-visao';
  // Without any sign from the server for this long, what the page shows may be old.
  const ANTIGO_MS = 60000;
  const ESTILO_PAGINA = `
    :host { display: block; }
    .relatorio { font-family: verdana, sans-serif; }
    .relatorio, .relatorio * { font-family: verdana, sans-serif !important; font-size: 16px !important; line-height: 1.35; }
    .rolar { overflow-x: auto; margin: 0 0 12px; }
    .rolar > table { min-width: 100%; }
    table { border-collapse: collapse; }
    td { white-space: nowrap; padding: 4px 6px; }
    svg { min-width: 520px; min-height: 200px; }
    tr.meu > td { outline: 3px solid var(--meu-borda); outline-offset: -3px; font-weight: bold; }
    tr.meu > td:not([style*="background"]) { background: var(--meu); color: var(--meu-texto); }
    svg.com-meu line[style*="stroke-width:2"] { opacity: 0.3; }
    svg.com-meu line.meu-linha { opacity: 1; stroke-width: 6 !important; }
    @media (prefers-color-scheme: dark) { table, td { border-color: #555555 !important; } }
  `;

  const nav = $('visoes');
  const app = $('app');
  let estado = null;
  let atual = lerGuardado(CHAVE_VISAO) || '';
  let mostrada = { pagina: '', marca: '' };
  let meu = lerGuardado(CHAVE_PILOTO);
  let ultimaNoticia = Date.now();
  let pedidoPagina = 0;

  function lerGuardado(chave) {
    try {
      return JSON.parse(localStorage.getItem(chave) || 'null');
    } catch (e) {
      return null;
    }
  }

  function guardar(chave, valor) {
    try {
      if (valor === null) localStorage.removeItem(chave);
      else localStorage.setItem(chave, JSON.stringify(valor));
    } catch (e) {
      // a private window without storage: remembered until the page closes
    }
  }

  function montar() {
    document.body.classList.add('app');
    const busca = document.createElement('section');
    busca.id = 'meu';
    busca.innerHTML = '<label for="busca">Meu piloto</label>' +
      '<input id="busca" type="search" list="pilotos" placeholder="nome ou número" autocomplete="off" enterkeyhint="search">' +
      '<datalist id="pilotos"></datalist><button id="limpar" type="button">Limpar</button>' +
      '<p id="busca-aviso" role="status"></p>';
    const cartao = document.createElement('article');
    cartao.id = 'cartao';
    cartao.hidden = true;
    cartao.setAttribute('aria-live', 'polite');
    const pagina = document.createElement('div');
    pagina.id = 'pagina';
    pagina.attachShadow({ mode: 'open' });
    app.append(busca, cartao, pagina);
    $('busca').addEventListener('change', () => escolher($('busca').value));
    $('busca').addEventListener('keydown', (ev) => {
      if (ev.key === 'Enter') escolher($('busca').value);
    });
    $('limpar').addEventListener('click', () => {
      meu = null;
      guardar(CHAVE_PILOTO, null);
      $('busca').value = '';
      $('busca-aviso').textContent = '';
      destacar();
    });
    nav.addEventListener('click', (ev) => {
      const a = ev.target.closest('a');
      if (!a || ev.button !== 0 || ev.ctrlKey || ev.metaKey || ev.shiftKey) return;
      ev.preventDefault();
      mostrar(a.getAttribute('href'));
    });
    if (meu) $('busca').value = rotulo(meu);
  }

  const rotulo = (p) => p.numero + ' - ' + p.nome;
  const simples = (texto) => String(texto).normalize('NFD').replace(/[\u0300-\u036f]/g, '').toLowerCase().trim();

  // Every pilot of the event, once, from the views' leaderboards.
  function pilotos() {
    const vistos = new Map();
    for (const v of (estado && estado.visoes) || []) {
      for (const l of v.linhas) vistos.set(rotulo({ numero: l.numero, nome: l.nome }), { numero: l.numero, nome: l.nome });
    }
    return [...vistos.values()].sort((a, b) => a.numero - b.numero);
  }

  // A number, a name or part of one; the list's own "N - Nome" too.
  function escolher(texto) {
    const procurado = simples(texto);
    if (!procurado) return;
    const todos = pilotos();
    let achados = todos.filter((p) => simples(rotulo(p)) === procurado || String(p.numero) === procurado);
    if (achados.length === 0) achados = todos.filter((p) => simples(p.nome).includes(procurado));
    if (achados.length !== 1) {
      $('busca-aviso').textContent = achados.length === 0 ? 'Nenhum piloto com esse nome ou número.'
        : 'Mais de um piloto: ' + achados.map(rotulo).join(', ') + '. Escolha um.';
      return;
    }
    meu = achados[0];
    guardar(CHAVE_PILOTO, meu);
    $('busca').value = rotulo(meu);
    $('busca-aviso').textContent = '';
    destacar();
  }

  function visaoAtual() {
    const visoes = (estado && estado.visoes) || [];
    return visoes.find((v) => v.pagina === atual) || visoes[0] || null;
  }

  function montarAbas() {
    const lista = nav.querySelector('ul');
    const visoes = estado.visoes;
    const links = [...lista.querySelectorAll('a')];
    if (links.length !== visoes.length || links.some((a, i) => a.getAttribute('href') !== visoes[i].pagina || a.textContent !== visoes[i].titulo)) {
      lista.replaceChildren(...visoes.map((v) => {
        const li = document.createElement('li');
        const a = document.createElement('a');
        a.href = v.pagina;
        a.textContent = v.titulo;
        li.append(a);
        return li;
      }));
    }
    const ativa = visaoAtual();
    for (const a of lista.querySelectorAll('a')) {
      if (ativa && a.getAttribute('href') === ativa.pagina) {
        a.setAttribute('aria-current', 'page');
        a.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      } else {
        a.removeAttribute('aria-current');
      }
    }
  }

  function mostrar(pagina) {
    atual = pagina;
    guardar(CHAVE_VISAO, pagina);
    montarAbas();
    carregarPagina();
  }

  // The report page, read as the Windows-1252 bytes it is, put inside the page with its tables in
  // boxes that scroll sideways.
  async function carregarPagina() {
    const v = visaoAtual();
    if (!v) return;
    if (mostrada.pagina === v.pagina && mostrada.marca === v.marca) {
      cartao();
      return;
    }
    const pedido = ++pedidoPagina;
    let texto;
    try {
      const resposta = await fetch(v.pagina, { cache: 'no-cache' });
      if (!resposta.ok) return;
      texto = new TextDecoder('windows-1252').decode(await resposta.arrayBuffer());
    } catch (e) {
      return; // the next version or wake-up tries again
    }
    if (pedido !== pedidoPagina) return;
    const documento = new DOMParser().parseFromString(texto, 'text/html');
    const relatorio = document.createElement('div');
    relatorio.className = 'relatorio';
    relatorio.append(...[...documento.body.childNodes].map((n) => document.adoptNode(n)));
    // The pages' own backgrounds are light: their text stays dark when the phone is in dark mode.
    for (const e of relatorio.querySelectorAll('[style]')) {
      if (e.style.backgroundColor && !e.style.color) e.style.color = '#000000';
    }
    for (const tabela of [...relatorio.querySelectorAll('table')]) {
      if (tabela.parentElement.closest('table')) continue;
      const caixa = document.createElement('div');
      caixa.className = 'rolar';
      tabela.replaceWith(caixa);
      caixa.append(tabela);
    }
    const estilo = document.createElement('style');
    estilo.textContent = ESTILO_PAGINA;
    $('pagina').shadowRoot.replaceChildren(estilo, relatorio);
    mostrada = { pagina: v.pagina, marca: v.marca };
    document.body.dataset.pagina = v.pagina;
    destacar();
  }

  // The pilot's rows in every table of the page, and their line in the progression chart: the chart's
  // names are drawn on their line's colour.
  function destacar() {
    const raiz = $('pagina').shadowRoot;
    for (const e of raiz.querySelectorAll('.meu')) e.classList.remove('meu');
    for (const e of raiz.querySelectorAll('.meu-linha')) e.classList.remove('meu-linha');
    for (const e of raiz.querySelectorAll('.com-meu')) e.classList.remove('com-meu');
    if (meu) {
      const cores = new Set();
      for (const celula of raiz.querySelectorAll('td')) {
        const texto = celula.textContent.replace(/\s+/g, ' ').trim();
        if (texto === meu.nome || texto.endsWith(' - ' + meu.nome)) {
          celula.closest('tr').classList.add('meu');
          if (celula.style.backgroundColor && celula.closest('table').closest('table')) cores.add(celula.style.backgroundColor);
        }
      }
      for (const grafico of raiz.querySelectorAll('svg')) {
        const linhas = [...grafico.querySelectorAll('line')].filter((l) => cores.has(l.style.stroke));
        if (linhas.length === 0) continue;
        grafico.classList.add('com-meu');
        for (const l of linhas) l.classList.add('meu-linha');
      }
    }
    cartao();
    document.body.dataset.destaques = String(raiz.querySelectorAll('tr.meu').length);
  }

  // Where the pilot stands in the view on show.
  function cartao() {
    const caixa = $('cartao');
    const v = visaoAtual();
    caixa.hidden = !meu;
    if (!meu) return;
    const linha = v && v.linhas.find((l) => l.numero === meu.numero && l.nome === meu.nome);
    const titulo = document.createElement('h2');
    titulo.textContent = rotulo(meu);
    if (!linha) {
      const nada = document.createElement('p');
      nada.textContent = 'Não aparece em ' + (v ? v.titulo : 'nenhuma visão') + '.';
      caixa.replaceChildren(titulo, nada);
      return;
    }
    const frente = linha.anterior === '' ? 'lidera'
      : linha.anterior.startsWith('+') ? linha.anterior + ' s'
        : linha.anterior + (Math.abs(Number(linha.anterior)) === 1 ? ' volta' : ' voltas');
    const dados = document.createElement('dl');
    for (const [nome, valor] of [['Posição', linha.posicao + 'º'], ['Voltas', String(linha.voltas)],
      ['Melhor volta', linha.melhor || '-'], ['Para o da frente', frente]]) {
      const dt = document.createElement('dt');
      dt.textContent = nome;
      const dd = document.createElement('dd');
      dd.textContent = valor;
      dados.append(dt, dd);
    }
    caixa.replaceChildren(titulo, dados);
  }

  function novoEstado(novo) {
    estado = novo;
    $('evento').textContent = novo.evento;
    document.title = novo.evento;
    if ($('resumo')) {
      $('resumo').textContent = novo.resumo || '';
    }
    $('atualizado').textContent = novo.versao ? 'atualizado às ' + novo.hora : 'aguardando o arquivo da corrida';
    document.body.dataset.versao = novo.versao;
    const lista = $('pilotos');
    lista.replaceChildren(...pilotos().map((p) => {
      const o = document.createElement('option');
      o.value = rotulo(p);
      return o;
    }));
    montarAbas();
    carregarPagina();
  }

  function verificarAviso() {
    const segundos = Math.floor((Date.now() - ultimaNoticia) / 1000);
    const aviso = $('aviso');
    const velho = estado && estado.versao && Date.now() - ultimaNoticia > ANTIGO_MS;
    aviso.hidden = !velho;
    document.body.classList.toggle('antigo', Boolean(velho));
    if (velho) aviso.textContent = 'sem notícias do servidor há ' + segundos + ' s: os dados podem estar desatualizados';
  }

  montar();
  GR_VIVO.seguir({
    aoEstado: novoEstado,
    aoNoticia: () => {
      ultimaNoticia = Date.now();
      verificarAviso();
    },
  });
  setInterval(verificarAviso, 1000);
})();
